#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ostrevan {

/// An event known by its type text, with a free record of parameters. Where both ends are known when the game is
/// compiled, a typed `Signal` is the better tool.
class GenericEvent {
public:
    using Parameters = std::map<std::string, std::any, std::less<>>;

    explicit GenericEvent(std::string type, std::shared_ptr<const Parameters> parameters = nullptr,
                          bool bubbles = false, bool cancelable = false);
    virtual ~GenericEvent() = default;

    const std::string& type() const { return _type; }
    const std::shared_ptr<const Parameters>& parameters() const { return _parameters; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// One line for the log.
    virtual std::string toString() const { return describeAs("GenericEvent"); }
    /// The clone shares the parameters.
    virtual std::unique_ptr<GenericEvent> clone() const { return std::make_unique<GenericEvent>(*this); }

protected:
    std::string describeAs(std::string_view className) const;

private:
    std::string _type;
    std::shared_ptr<const Parameters> _parameters;
    bool _bubbles;
    bool _cancelable;
};

/// An event that a UI object raises towards its host.
class UIEvent : public GenericEvent {
public:
    using GenericEvent::GenericEvent;

    std::string toString() const override { return describeAs("UIEvent"); }
    std::unique_ptr<GenericEvent> clone() const override { return std::make_unique<UIEvent>(*this); }
};

}  // namespace ostrevan
