/*
 * Answers three ad network interfaces on a machine that has no ads to show. The zone and currency
 * video networks reply to a request with a status raised through an outbox, so a caller that waits
 * for word still gets one, though the word is that nothing is available. The interstitial network
 * logs its start and does nothing else.
 */
#include "platform/native/AdNetworks.h"
#include "platform/native/local/Outbox.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

namespace {

class LocalZoneAdNetwork : public ZoneAdNetwork {
    void start(const std::string& /*appKey*/) override { _outbox.raise(statusChanged, Status::Started, 0); }
    void preload(const std::string& /*zoneId*/) override { _outbox.raise(statusChanged, Status::AdNotAvailable, 0); }
    bool isAvailable(const std::string& /*zoneId*/) const override { return false; }
    // Goes the way of a preload, so the caller hears `AdNotAvailable` where it might wait for an
    // ad to open.
    void show(const std::string& zoneId, const ShowOptions&) override { preload(zoneId); }

    Outbox _outbox;
};

class LocalCurrencyVideoNetwork : public CurrencyVideoNetwork {
    void start(const std::string&, const std::string&, const std::string&) override {}
    void enableVerboseLogging() override {}
    void requestVideo() override { _outbox.raise(statusChanged, Status::Unavailable, std::string()); }
    // A show ends in `Error` with a text, where a mere request gives `Unavailable` with an empty
    // one.
    void showVideo() override { _outbox.raise(statusChanged, Status::Error, std::string("no video")); }

    Outbox _outbox;
};

class LocalInterstitialNetwork : public InterstitialNetwork {
    void start(const std::string&, const std::string&) override { logDebug("InterstitialNetwork: started"); }
};

}  // namespace

ZoneAdNetwork& ZoneAdNetwork::standIn() {
    return singleton<LocalZoneAdNetwork>();
}

CurrencyVideoNetwork& CurrencyVideoNetwork::standIn() {
    return singleton<LocalCurrencyVideoNetwork>();
}

InterstitialNetwork& InterstitialNetwork::standIn() {
    return singleton<LocalInterstitialNetwork>();
}

}  // namespace ostrevan
