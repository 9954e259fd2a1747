#pragma once

#include "platform/native/Native.h"

#include <optional>
#include <string>

namespace ostrevan {

/// It shows with the application's icon.
struct Notification {
    int id = 0;
    std::string tickerText;
    std::string title;
    std::string body;
    int delay = 0;  ///< seconds
    bool playSound = true;
    std::optional<int> repeatInterval = std::nullopt;  ///< seconds
    int count = 0;
    bool vibrate = false;
    std::string data = {};
};

/// Notifications that the device shows later, by itself.
class Notifications {
public:
    enum class Event { Displayed, Selected, Received };

    static Notifications& standIn();
    virtual ~Notifications() = default;

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual void registerApp() = 0;
    /// In place of any that waits under the same id.
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;

    Signal<Event, const Notification&> notified;
};

}  // namespace ostrevan
