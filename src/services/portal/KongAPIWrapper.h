#pragma once

#include "platform/native/Portal.h"

namespace ostrevan {

/// The web edition's way to its portal. This edition never connects it.
class KongAPIWrapper {
public:
    static KongAPIWrapper& instance();

    /// Connects to the location that the hosting page names, else to the test location of the settings. It must be
    /// HTTPS on exactly one of the portal's hosts. `onAuth` runs only if all goes well.
    void init(std::function<void()> onAuth = {});
    bool isConnected() const { return _kongAPI != nullptr; }
    /// Nothing while not connected.
    void submitStat(const std::string& name, double value) const;

    /// Empty when the portal fails to answer.
    std::optional<std::string> getUserId() const { return ask(&Portal::userId); }
    std::optional<std::string> getUsername() const { return ask(&Portal::username); }

    // These throw while not connected.

    /// Never log or show it.
    std::string getGameAuthToken() const { return api().gameAuthToken(); }
    bool isGuest() const { return api().isGuest(); }
    /// For a guest it opens the portal's sign-in box and answers false at once.
    bool checkGuestLogin() const;
    void initializeIncentivizedAds();

    bool adsAvailable() const { return _adsAvailable; }
    /// Nothing unless one is available.
    void showIncentivizedAd() const;

    Signal<> adOpened;
    Signal<> adCompleted;
    Signal<> adAbandoned;

private:
    Portal& api() const;
    std::optional<std::string> ask(std::string (Portal::*question)() const) const;
    void onAdNotice(Portal::AdNotice notice);

    Portal* _kongAPI = nullptr;
    bool _adsAvailable = false;
    Connection _onLoaded;
    Connection _onLoadFailed;
    Connection _onAdNotice;
};

}  // namespace ostrevan
