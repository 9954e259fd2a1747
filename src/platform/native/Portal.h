#pragma once

#include "platform/native/Native.h"

#include <optional>
#include <string>

namespace ostrevan {

/// The web portal whose page hosts the game. Its client is part of the program: a location only says which portal
/// to speak to, and nothing that is fetched is ever run.
class Portal {
public:
    enum class AdNotice { Available, Unavailable, Opened, Completed, Abandoned };

    static Portal& standIn();
    virtual ~Portal() = default;

    virtual std::optional<std::string> pageParameter(const std::string& name) const = 0;
    virtual void load(const std::string& location) = 0;

    // Once loaded

    virtual void connect() = 0;
    virtual void submitStat(const std::string& name, double value) = 0;
    virtual std::string userId() const = 0;
    virtual std::string username() const = 0;
    virtual std::string gameAuthToken() const = 0;
    virtual bool isGuest() const = 0;
    virtual void showSignInBox() = 0;
    virtual void initializeIncentivizedAds() = 0;
    virtual void showIncentivizedAd() = 0;

    Signal<> loaded;
    Signal<> loadFailed;
    Signal<AdNotice> adNotice;
};

}  // namespace ostrevan
