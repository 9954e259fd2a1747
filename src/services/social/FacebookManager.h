#pragma once

#include "platform/native/SocialNetwork.h"

namespace ostrevan {

/// The wrapper of the social network. The game uses only its invitation, which needs no `init`.
class FacebookManager {
public:
    using Callback = SocialNetwork::Callback;

    static FacebookManager& instance();

    // These three do nothing on a device without the network.
    void init(const std::string& appId);
    void beginLogin() const;
    void openMessengerShare(const SocialNetwork::Share& share, Callback callback = {}) const;

    bool isLoggedIn() const { return native<SocialNetwork>().isSessionOpen(); }
    void openAppInvite(const std::string& appLink, const std::string& previewImage, Callback callback = {}) const;

private:
    Connection _onSessionChanged;
};

}  // namespace ostrevan
