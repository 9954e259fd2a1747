#pragma once

#include "platform/native/Notifications.h"

#include <map>

namespace ostrevan {

/// Keeps notifications on the game's own timers, which run on while the window is minimised and end with the program.
/// One that is due goes to the desktop's notification service, or else to the log.
class LocalNotifications : public Notifications {
public:
    /// Off until the program has a window, so that no test reaches the desktop.
    bool usesDesktop = false;

    bool isSupported() const override { return true; }
    std::string version() const override { return "local"; }
    void registerApp() override {}
    void schedule(const Notification& notification) override;
    void cancel(int id) override { _waiting.erase(id); }
    void cancelAll() override { _waiting.clear(); }

private:
    void showAfter(int seconds, const Notification& notification);

    std::map<int, ScheduledCall> _waiting;
};

}  // namespace ostrevan
