#pragma once

#include "platform/native/Native.h"

#include <string>
#include <variant>

// Three more ad services, which the game has wrappers for but does not start. Their stand-ins never have an ad.

namespace ostrevan {

/// Ads addressed by zone.
class ZoneAdNetwork {
public:
    enum class Status {
        Started,
        StartFailed,
        AdAvailable,
        AdNotAvailable,
        CachingFailed,
        InterstitialClosed,
        RewardedAdCompleted,
        PurchaseOfferAccepted,
        VirtualGoodsOfferAccepted,
        PurchaseResponse,
        PushTokenReceived
    };

    /// The service's own dialogs before and after an ad.
    struct ShowOptions {
        bool showPreRoll = true;
        bool showPostRoll = true;
        std::string preRollYesText;
        std::string preRollNoText;
        std::string postRollContinueText;
    };

    static ZoneAdNetwork& standIn();
    virtual ~ZoneAdNetwork() = default;

    virtual void start(const std::string& appKey) = 0;
    virtual void preload(const std::string& zoneId) = 0;
    virtual bool isAvailable(const std::string& zoneId) const = 0;
    virtual void show(const std::string& zoneId, const ShowOptions& options) = 0;

    /// With the code of a failure.
    Signal<Status, int> statusChanged;
};

/// Videos whose reward the service confirms in a currency of its own.
class CurrencyVideoNetwork {
public:
    enum class Status { Started, Finished, Aborted, Error, Available, Unavailable };

    struct Payment {
        std::string currencyName;
        std::string currencyId;
        double deltaOfCoins = 0;
        std::string transactionId;
    };
    struct PaymentError {
        std::string message;
        std::string type;
        std::string code;
    };
    using CurrencyResult = std::variant<Payment, PaymentError>;

    static CurrencyVideoNetwork& standIn();
    virtual ~CurrencyVideoNetwork() = default;

    virtual void start(const std::string& appId, const std::string& securityToken, const std::string& userId) = 0;
    virtual void enableVerboseLogging() = 0;
    virtual void requestVideo() = 0;
    virtual void showVideo() = 0;

    /// With the message of an error.
    Signal<Status, const std::string&> statusChanged;
    Signal<const CurrencyResult&> currencyResult;
    Signal<const std::string&> exceptionRaised;
};

class InterstitialNetwork {
public:
    static InterstitialNetwork& standIn();
    virtual ~InterstitialNetwork() = default;

    virtual void start(const std::string& appId, const std::string& appSignature) = 0;
};

}  // namespace ostrevan
