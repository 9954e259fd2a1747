/*
 * Forwards sign-in, message sharing and app invitations to the platform's `SocialNetwork`, which
 * each call fetches anew. The one thing kept here is the connection that carries session events to
 * the log, so the outcome of a login is not handed to the caller; `isLoggedIn` asks the network
 * itself.
 */
#include "services/social/FacebookManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace ostrevan {

namespace {

void logSession(const SocialNetwork::SessionEvent& event) {
    using enum SocialNetwork::SessionEvent::Kind;
    switch (event.kind) {
    case Opened:
        logDebug("FacebookManager: Session opened");
        logDebug("FacebookManager: User ID: {}", event.userId);
        logDebug("FacebookManager: Expiration date: {}", event.expirationDate);
        // Returning the void call ends the case, so none falls through into the next.
        return logDebug("FacebookManager: Permissions: {}", join(event.permissions, ", "));
    case OpenError: return logDebug("FacebookManager: Session open error: {}", event.error);
    case OpenDisabled: return logDebug("FacebookManager: Session login is disabled");
    case OpenCancelled: return logDebug("FacebookManager: User cancelled sign-in");
    case Closed: return logDebug("FacebookManager: Session closed");
    }
}

}  // namespace

FacebookManager& FacebookManager::instance() {
    return singleton<FacebookManager>();
}

void FacebookManager::init(const std::string& appId) {
    auto& network = native<SocialNetwork>();
    if (!network.isSupported()) return;
    // Connected before `initialiseApp`, so that an event raised while it runs is logged too.
    _onSessionChanged = network.sessionChanged.connect(logSession);
    network.initialiseApp(appId);
    logDebug("FacebookManager: application {}", appId);
}

void FacebookManager::beginLogin() const {
    auto& network = native<SocialNetwork>();
    if (network.isSupported()) network.openSession({"public_profile", "email"}, true, false);
}

void FacebookManager::openMessengerShare(const SocialNetwork::Share& share, Callback callback) const {
    auto& network = native<SocialNetwork>();
    // If either check fails, the callback is dropped uncalled, so a caller must not wait for it.
    if (network.isSupported() && network.isMessageDialogSupported())
        network.openMessageDialog(share, std::move(callback));
}

void FacebookManager::openAppInvite(const std::string& appLink, const std::string& previewImage,
                                    Callback callback) const {
    // Passed on without the support check that the other requests make.
    native<SocialNetwork>().openAppInvite(appLink, previewImage, std::move(callback));
}

}  // namespace ostrevan
