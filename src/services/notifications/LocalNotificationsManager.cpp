/*
 * Schedules and cancels the device's notifications and logs their events. Each call to the native
 * service goes through one helper that turns exceptions into warnings, so callers get no sign of a
 * failure.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "core/utils/CapabilitiesChecker.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

namespace {

// The lookup of the service sits inside the `try` too, so its failure is logged like that of the
// action.
void withNotifications(const std::function<void(Notifications&)>& action) {
    try {
        action(native<Notifications>());
    } catch (const std::exception& error) {
        logWarning("LocalNotificationsManager: ERROR:{}", error.what());
    }
}

void logEvent(Notifications::Event event, const Notification& notification) {
    using enum Notifications::Event;
    const char* type = event == Displayed ? "displayed" : event == Selected ? "selected" : "notification";
    logDebug("LocalNotificationsManager: {}::[{}]::{}", type, notification.id, notification.data);
}

}  // namespace

LocalNotificationsManager& LocalNotificationsManager::instance() {
    return singleton<LocalNotificationsManager>();
}

void LocalNotificationsManager::init() {
    withNotifications([this](Notifications& service) {
        logDebug("LocalNotificationsManager: supported: {}, version: {}", service.isSupported(), service.version());
        // Connected before `registerApp`, so that an event raised during registration is logged as
        // well.
        _onNotified = service.notified.connect(logEvent);
        service.registerApp();
    });
}

void LocalNotificationsManager::sendNotification(Notification notification) const {
    // The parameter is a copy, so the caller's notification keeps its own title.
    if (CapabilitiesChecker::isIOS()) notification.title = notification.body;
    withNotifications([&](Notifications& service) {
        service.schedule(notification);
        // Not reached when `schedule` throws.
        logDebug("LocalNotificationsManager: sendNotification():sent:{}", notification.id);
    });
}

void LocalNotificationsManager::cancel(int id) const {
    withNotifications([id](Notifications& service) { service.cancel(id); });
}

void LocalNotificationsManager::cancelAll() const {
    withNotifications([](Notifications& service) { service.cancelAll(); });
}

}  // namespace ostrevan
