/*
 * Carries a clan screen's requests to the service and its answers back to the host, and starts
 * each screen in two steps. Posted requests share one loader and one spinner, while a guild info
 * goes through the host's manager, guarded by a token that ends with the request. A screen shows
 * its background at once and its content when the juggler calls `build`; disposing it cancels a
 * build still pending.
 */
#include "ui/clans/ClanSubScreen.h"

#include "core/time/ServerTimeKeeper.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/Atlases.h"
#include "platform/runtime/Log.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanScreen.h"

namespace ostrevan {

namespace {

constexpr double BUILD_DELAY_SECONDS = 0.01;

}  // namespace

// ---- Requests ------------------------------------------------------------------------------------------------------

ClanRequest::ClanRequest(ClanScreen& host, SpritePtr holder)
    : _host(host), _loadIcon(std::move(holder), ClanScreen::LOAD_ICON_DELAY_MS) {}

ClanRequest::~ClanRequest() {
    // Not `dispose`: the host may be gone by now, and the guild-info callback is guarded anyway.
    _loader.dispose();
}

void ClanRequest::post(std::string_view service, FormFields fields, std::function<void(const Json&)> good,
                       std::function<void()> bad, std::function<void()> error) {
    postAs(service, _host.guildManager().identity(std::move(fields)), std::move(good), std::move(bad),
           std::move(error));
}

void ClanRequest::postAs(std::string_view service, FormFields fields, std::function<void(const Json&)> good,
                         std::function<void()> bad, std::function<void()> error) {
    _loadIcon.start();
    // The loader dies with the screen and takes these callbacks with it, so `this` is safe in them.
    _loader.load(
        GuildManager::url(service),
        [this, good = std::move(good), bad = std::move(bad), error = std::move(error)] {
            // Stopped before the handlers run: one of them may send the next request, and a later
            // stop would clear that one's spinner while it is out.
            _loadIcon.stop();
            const std::string body = _loader.data();
            logDebug("complete: {}", body);
            _host.onLoadCompleteHandler(body, good, bad, error);
        },
        [this](const std::string&) {
            _loadIcon.stop();
            _host.onLoadErrorHandler();
        },
        std::move(fields));
}

void ClanRequest::send(std::string_view service, FormFields fields, std::function<void(const std::string&)> reply,
                       std::function<void()> failed, bool withSpinner) {
    // This request replaces any other in flight, and that one's spinner with it.
    withSpinner ? _loadIcon.start() : _loadIcon.stop();
    _loader.load(
        GuildManager::url(service),
        [this, reply = std::move(reply)] {
            _loadIcon.stop();
            const std::string body = _loader.data();
            logDebug("complete: {}", body);
            reply(body);
        },
        [this, failed = std::move(failed)](const std::string&) {
            _loadIcon.stop();
            failed();
        },
        std::move(fields));
}

void ClanRequest::reloadGuildInfo(std::function<void(const GuildInfoPtr&)> good, Lost lost) {
    _loadIcon.start();
    _isAskingGuildInfo = true;
    // The manager may keep the callback longer than this object lives, so it carries a weak token
    // and returns before touching `this` once `_alive` is released.
    const std::weak_ptr<bool> alive = _alive;
    _host.guildManager().loadGuildInfo(
        [this, alive, good = std::move(good), lost](const GuildInfoResult& result) {
            if (alive.expired()) return;
            _isAskingGuildInfo = false;
            _loadIcon.stop();
            // No `error` step is passed on, so a failure sent to the complete handler shows
            // "Unexpected Error" and closes the popup.
            if (result.success || lost == Lost::AsUnexpected) return _host.onLoadCompleteHandler(result, good);
            _host.onLoadErrorHandler(&result);
        },
        this);
}

bool ClanRequest::refreshGuildInfo(std::function<void(const GuildInfoPtr&)> good) {
    constexpr double REFRESH_GAP_MS = 10'000;
    GuildManager& guilds = _host.guildManager();
    const double now = serverTime();
    logDebug("diff {}", now - guilds.guildInfoUpdatedTime);
    // The stamp lives in the guild manager, so the screens share the gap. With a stamp of 50,000
    // ms, a call at 60,000 sends nothing and one at 60,001 goes out.
    if (now - guilds.guildInfoUpdatedTime <= REFRESH_GAP_MS) return false;
    guilds.guildInfoUpdatedTime = now;
    reloadGuildInfo(std::move(good));
    return true;
}

void ClanRequest::dispose() {
    _loader.dispose();
    _loadIcon.stop();
    // Unlike the destructor, this reaches the host, so it has to run while the host still exists.
    if (_isAskingGuildInfo && _alive) _host.guildManager().removeGuildInfoCallback(this);
    _isAskingGuildInfo = false;
    // A guild info asked for after this would find its token expired, so the object cannot be used
    // for reloads again.
    _alive.reset();
}

// ---- Screens -------------------------------------------------------------------------------------------------------

ClanSubScreen::ClanSubScreen(ClanScreen& host)
    : _clanScreen(host),
      _background(_display->addChild(std::make_shared<Image>(AssetManager::instance().getTexture(CLAN_TEXTURE_ID)))) {
    _background->setName("clanBackground");
    // The derived constructor has not run yet, so `build` cannot be called directly here; the
    // delay lets construction finish first.
    _building = host.uiManager().juggler().delayCall([this] { build(); }, BUILD_DELAY_SECONDS);
}

void ClanSubScreen::dispose() {
    _building.cancel();
    GpuPopup::dispose();
}

}  // namespace ostrevan
