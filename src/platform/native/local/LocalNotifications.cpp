/*
 * Shows scheduled notifications when their time comes, on the desktop through libnotify or else in
 * the log. `schedule` puts a timer under the notification's id, and that timer's call sets the
 * next one if the notification repeats.
 */
#include "platform/native/local/LocalNotifications.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"

#include <libnotify/notify.h>

namespace ostrevan {

namespace {

bool showOnDesktop(const Notification& notification) {
    // The library is set up at the first notification and stays so; if that fails, the caller
    // falls back to the log.
    if (!notify_is_initted() && !notify_init("Ostrevan")) return false;
    const std::string icon = assetPath("images/icon.png");
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), icon.c_str());
    const bool isShown = notify_notification_show(bubble, nullptr);
    g_object_unref(bubble);
    return isShown;
}

}  // namespace

Notifications& Notifications::standIn() {
    return singleton<LocalNotifications>();
}

void LocalNotifications::schedule(const Notification& notification) {
    showAfter(notification.delay, notification);
}

void LocalNotifications::showAfter(int seconds, const Notification& notification) {
    // One timer per id: scheduling an id again replaces the one that waits.
    _waiting[notification.id] = Runtime::current().after(seconds * 1000.0, [this, notification] {
        const Notification due = notification;  // a repeat replaces this very call
        // The repeat is set before `notified` goes out, so a listener that cancels this id stops
        // it too. Without an interval the comparison is false.
        if (due.repeatInterval > 0) showAfter(*due.repeatInterval, due);
        if (!usesDesktop || !showOnDesktop(due)) logDebug("Notification: {} - {}", due.title, due.body);
        notified.emit(Event::Displayed, due);
    });
}

}  // namespace ostrevan
