#pragma once

#include "platform/native/Notifications.h"

namespace ostrevan {

/// The wrapper of the device's notifications. Their errors are logged, and the game goes on without.
class LocalNotificationsManager {
public:
    static LocalNotificationsManager& instance();

    void init();
    /// iOS shows only a title, so there the body takes its place.
    void sendNotification(Notification notification) const;
    void cancel(int id) const;
    void cancelAll() const;

private:
    Connection _onNotified;
};

}  // namespace ostrevan
