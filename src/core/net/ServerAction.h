#pragma once

#include "core/model/Model.h"
#include "core/net/DataLoader.h"

namespace ostrevan {

/// The envelope of every call to the game's server: a request counter in the form, and a reply that is checked and
/// unwrapped. A reply that fails a check ends its event with a `GameError`; transport errors are ignored.
class ServerAction {
public:
    /// Gets the reply's "response", and the record that was filled from it if the action makes one.
    using Callback = std::function<void(const Json& response, const std::shared_ptr<Model>& record)>;

    /// Both are settings. The salt is shared with the server, which signs its replies with it.
    static void init(std::string baseUrl, std::string replySalt = {});

    virtual ~ServerAction() = default;

    virtual std::string path() const = 0;
    std::string fullUrl() const;

protected:
    /// A new record for the response to fill; null to leave it plain.
    virtual std::shared_ptr<Model> makeResponseRecord() const { return nullptr; }
    /// Whether a reply must have a "response". If not, one without it is passed on whole.
    virtual bool hasStandardResponse() const { return true; }

    /// Replaces any request of this action that is in flight.
    void send(FormFields fields, Callback onComplete);

private:
    void receive(const Callback& onComplete) const;

    DataLoader _loader;
};

/// Hands the server a batch of recorded activities.
class ProcessActivityQueue : public ServerAction {
public:
    std::string path() const override { return "/main/processActivityQueue"; }

    void load(const std::string& uid, const std::string& privateKey, const std::string& queueJson, Callback onComplete);
};

}  // namespace ostrevan
