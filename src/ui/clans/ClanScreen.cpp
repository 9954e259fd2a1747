/*
 * Runs the clan popup from its first request to its teardown. Shortly after construction it takes
 * the guild info from a recent cache or the service, and route picks the first screen from it.
 * Subscreens go through open, which files each under a uid and listens to its close button. The
 * flag _isClosed, set by close and dispose, keeps late calls from opening anything more. close
 * only empties the popup and emits closeRequested, while dispose also undoes what the constructor
 * did to the battle. The shared handlers near the end turn replies into callbacks, messages or a
 * closing.
 */
#include "ui/clans/ClanScreen.h"

#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "platform/scene/text/Markup.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanCollectRubyScreen.h"
#include "ui/clans/ClanCreateScreen.h"
#include "ui/clans/ClanDamageScreen.h"
#include "ui/clans/ClanFindScreen.h"
#include "ui/clans/ClanHuntLogScreen.h"
#include "ui/clans/ClanMainScreen.h"
#include "ui/clans/ClanMainSelectionScreen.h"
#include "ui/clans/ClanManageRequestScreen.h"
#include "ui/clans/ClanMembersScreen.h"
#include "ui/clans/ClanMessageBoardScreen.h"
#include "ui/clans/ClanNameScreen.h"
#include "ui/clans/ClanOptionsScreen.h"
#include "ui/clans/ClanRaidScreen.h"
#include "ui/clans/ClanRequestScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr double OPENING_DELAY_SECONDS = 0.01;
// An opening within ten seconds of a maintenance answer closes at once, without a new request. The
// limit itself still counts: at exactly 10,000 ms the popup closes.
constexpr double MAINTENANCE_PAUSE_MS = 10'000;
// Ten minutes.
constexpr double FRESH_GUILD_INFO_MS = 600'000;
// One day, the least time between two rank updates sent by checkRank.
constexpr double RANK_UPDATE_INTERVAL_MS = 86'400'000;
constexpr Point HEADER_CENTRE{320, 35};

/// Closing any of these closes the whole popup: there is nothing beneath them.
bool isRootScreen(std::string_view uid) {
    return uid == "clanRequestScreen" || uid == "clanMainScreen" || uid == "clanMainSelectionScreen";
}

}  // namespace

ClanScreen::ClanScreen(GpuUI& gpuUI, SkarvinUIManager& uiManager)
    : _gpuUI(gpuUI), _uiManager(uiManager), _loadIcon(std::make_unique<LoadIcon>(_display, LOAD_ICON_DELAY_MS)) {
    _display->setName("clanScreen");
    uiManager.battleManager().gpuEffects().showFloaters(false);
    // init may close the popup, and closeRequested would reach nobody if that happened inside the
    // constructor, before an owner could connect to it.
    _opening = uiManager.juggler().delayCall([this] { init(); }, OPENING_DELAY_SECONDS);
}

ClanScreen::~ClanScreen() {
    // A popup still open when the game ends is not disposed: the battle may be gone, so touch nothing of it.
    _opening.cancel();
    // Null once dispose has run, which has then already disposed the icon.
    if (_loadIcon) _loadIcon->dispose();
}

GuildManager& ClanScreen::guildManager() const {
    return _uiManager.battleManager().guildManager();
}

UserData& ClanScreen::userData() const {
    return _uiManager.userData();
}

BattleUI& ClanScreen::battleUI() const {
    return _uiManager.battleUI();
}

// ---- Opening and routing -------------------------------------------------------------------------------------------

void ClanScreen::init() {
    // This also runs a second time, from the updatePlayer reply, and the popup may have been
    // closed while that was on its way.
    if (_isClosed) return;
    GuildManager& guilds = guildManager();
    const double now = serverTime();
    if (now - guilds.guildMaintenanceTimestamp <= MAINTENANCE_PAUSE_MS) return close();

    const GuildInfoPtr& cached = guilds.getGuildInfo();
    // An update time of 0 rules the cache out, as does a stored answer that was not a success.
    // Info fetched 9 minutes ago (540,000 ms) is routed at once; at 11 minutes (660,000 ms) it is
    // loaded again.
    if (guilds.guildInfoUpdatedTime != 0 && cached && cached->success &&
        now - guilds.guildInfoUpdatedTime <= FRESH_GUILD_INFO_MS) {
        _guildInfo = cached;
        return route(cached);
    }
    _loadIcon->start();
    guilds.loadGuildInfo([this](const GuildInfoResult& result) { onGuildInfo(result); });
}

// A success is routed. An answer without success gets one attempt at updating the player, and
// whatever is left is reported and closes the popup.
void ClanScreen::onGuildInfo(const GuildInfoResult& result) {
    _loadIcon->stop();
    _guildInfo = result.info;
    if (result.info && result.info->success) return route(result.info);

    // The counter is not reset, so the path is at most load, update, init, load: a second failure
    // finds it at 1 and falls through to the error. Without info there was no answer to act on,
    // and the update is skipped.
    if (result.info && _updatePlayerRetryCount == 0) {
        // A player whom the service does not know yet is made known by the update, and then asked about again.
        ++_updatePlayerRetryCount;
        _loadIcon->start();
        guildManager().updatePlayer([this](const Json& reply) {
            _loadIcon->stop();
            // A JSON object is enough here, whatever its "success" says, because the load that
            // init starts will show whether the player is known now.
            if (reply.is_object()) return init();
            onLoadErrorHandler();
            close();
        });
        return;
    }
    onLoadErrorHandler(&result);
    // onLoadErrorHandler returns without closing after a timeout, so the popup is closed here.
    // Where the handler has closed it already, this call does nothing.
    close();
}

// Tests run from the least complete player to the most: no user is an error, then no nickname,
// then no guild. A guild alone does not prove membership, since it is also set while a request to
// join waits, so isGuildRequest decides between the main and the request screen.
void ClanScreen::route(const GuildInfoPtr& info) {
    if (!info->user) {
        showMessage(_(UNEXPECTED_ERROR));
        return close();
    }
    if (!info->hasNickname()) {
        showNameScreen();
    } else if (!info->guild) {
        showMainSelectionScreen();
    } else if (!info->user->isGuildRequest) {
        UserData& user = userData();
        // The flag in the user data keeps the join from being reported again each time a member
        // opens the popup.
        if (!user.hasJoinedGuild) {
            user.hasJoinedGuild = true;
            SkarvinFlurryManager::instance().joinClan();
        }
        showMainScreen();
    } else {
        showRequestScreen();
    }
    checkRank(*info);
}

// Sends a rank update for the guild's master alone, and at most about once a day: with a last
// update 25 hours ago (90,000,000 ms) it is sent, with one 23 hours ago (82,800,000 ms) it is not.
void ClanScreen::checkRank(const GuildInfo& info) {
    UserData& user = userData();
    if (!info.isMaster(user.uniqueId)) return;
    const double last = user.lastGuildRankUpdatedTime;
    // NaN needs its own test: comparisons with it are false, so the interval test alone would
    // never let an update through. Zero counts as no earlier update.
    if (std::isnan(last) || last == 0 || serverTime() - last > RANK_UPDATE_INTERVAL_MS)
        guildManager().updateGuildRank(nullptr);
}

// ---- Screens -------------------------------------------------------------------------------------------------------

void ClanScreen::showNameScreen() {
    open("clanNameScreen", std::make_shared<ClanNameScreen>(*this));
}

void ClanScreen::showMainSelectionScreen() {
    open("clanMainSelectionScreen", std::make_shared<ClanMainSelectionScreen>(*this));
}

void ClanScreen::showFindScreen() {
    open("clanFindScreen", std::make_shared<ClanFindScreen>(*this));
}

// Null when the popup is already closed, so callers must check the result before using the screen.
std::shared_ptr<ClanFoundScreen> ClanScreen::showFoundScreen(GuildInfoPtr reply) {
    if (_isClosed) return nullptr;
    auto screen = std::make_shared<ClanFoundScreen>(*this, std::move(reply));
    open("clanFoundScreen", screen);
    return screen;
}

void ClanScreen::showCreateScreen() {
    open("clanCreateScreen", std::make_shared<ClanCreateScreen>(*this));
}

void ClanScreen::showRequestScreen() {
    open("clanRequestScreen", std::make_shared<ClanRequestScreen>(*this));
}

void ClanScreen::showMainScreen() {
    open("clanMainScreen", std::make_shared<ClanMainScreen>(*this));
}

void ClanScreen::showOptionsScreen() {
    open("clanOptionsScreen", std::make_shared<ClanOptionsScreen>(*this));
}

void ClanScreen::showAssignMasterScreen() {
    open("clanAssignMasterScreen", std::make_shared<ClanAssignMasterScreen>(*this));
}

void ClanScreen::showMembersScreen() {
    open("clanMembersScreen", std::make_shared<ClanMembersScreen>(*this));
}

void ClanScreen::showManageRequestScreen() {
    open("clanManageRequestScreen", std::make_shared<ClanManageRequestScreen>(*this));
}

void ClanScreen::showMessageBoardScreen() {
    open("clanMessageBoardScreen", std::make_shared<ClanMessageBoardScreen>(*this));
}

void ClanScreen::showRaidScreen() {
    open("clanRaidScreen", std::make_shared<ClanRaidScreen>(*this));
}

void ClanScreen::showCollectRubyScreen() {
    open("clanCollectRubyScreen", std::make_shared<ClanCollectRubyScreen>(*this));
}

void ClanScreen::showDamageScreen(std::shared_ptr<const Json> damages) {
    open("clanDamageScreen", std::make_shared<ClanDamageScreen>(*this, std::move(damages)));
}

void ClanScreen::showHuntLog() {
    open("clanHuntLog", std::make_shared<ClanHuntLogScreen>(*this));
}

void ClanScreen::showMessageScreen(const std::string& message, std::function<void()> onClose,
                                   const std::string& description) {
    open("clanMessageScreen", std::make_shared<ClanMessageScreen>(*this, message, std::move(onClose), description));
}

void ClanScreen::showRewardsScreen() {
    open("clanRewardsScreen", std::make_shared<ClanRewardsScreen>(*this));
}

// A uid is open at most once: a screen already filed under it is removed first, and the new one
// goes on top of the display. After closing, the screen passed in is simply not taken.
void ClanScreen::open(std::string uid, const GpuPopupPtr& screen) {
    if (_isClosed) return;
    removeSubscreenByUid(uid);
    screen->uid = uid;
    _subScreens.add(screen);
    // The listener holds a bare reference to the screen, so it must not outlive it.
    // removeSubscreen erases the entry before it lets the screen go.
    _closeClickListeners[uid] = screen->closeClicked.connect([this, &tapped = *screen] { onCloseClicked(tapped); });
    _display->addChild(screen->display());
}

void ClanScreen::removeSubscreenByUid(std::string_view uid) {
    if (GpuPopup* screen = _subScreens.find(uid)) removeSubscreen(*screen);
}

void ClanScreen::removeSubscreen(GpuPopup& screen) {
    // Done before the removal, while the screen's uid can still be read.
    if (const auto listener = _closeClickListeners.find(screen.uid); listener != _closeClickListeners.end())
        _closeClickListeners.erase(listener);
    _subScreens.remove(screen);
}

// Decides whether a subscreen's close button ends the whole popup. The name screen does so only if
// the loaded guild info has no nickname, for then it was the first screen; a player who already
// has a name keeps the popup. For other screens nothing happens here.
void ClanScreen::onCloseClicked(const GpuPopup& screen) {
    const bool wasRoutedWithoutName = !_guildInfo || !_guildInfo->hasNickname();
    if (isRootScreen(screen.uid) || (screen.uid == "clanNameScreen" && wasRoutedWithoutName)) close();
}

void ClanScreen::close() {
    if (_isClosed) return;
    // Set before the screens go, so that a close or open called during their removal returns at
    // once. closeRequested comes last, when the popup is already empty.
    _isClosed = true;
    _subScreens.forEach([this](GpuPopup& screen) { removeSubscreen(screen); });
    closeRequested.emit();
}

void ClanScreen::dispose() {
    _isClosed = true;
    _opening.cancel();
    _subScreens.forEach([this](GpuPopup& screen) { removeSubscreen(screen); });
    // The icon doubles as the mark of a finished dispose: it is reset below, so a second call
    // stops here and does not turn the floaters on or dispose the base again.
    if (!_loadIcon) return;
    if (Runtime::exists()) {
        // Callbacks given to the guild manager capture this popup and must not be called once it
        // is gone.
        guildManager().removeAllCallbacks();
        _uiManager.battleManager().gpuEffects().showFloaters(true);
    }
    _loadIcon->dispose();
    _loadIcon.reset();
    GpuPopup::dispose();
}

// ---- Shared handling -----------------------------------------------------------------------------------------------

std::string ClanScreen::reasonText(const std::string& reason) {
    // Not through `_`, which would fill a "%s" of the reason with nothing; and escaped, for the message reads markup.
    return escapeMarkup(lookUpTranslation(reason));
}

void ClanScreen::showMessage(const std::string& text) {
    PopupManager& popups = _uiManager.popupManager();
    // The first message stays: a text that arrives while another is open is dropped, not queued.
    // Handlers can therefore report an error without covering a more exact one.
    if (!popups.isMessageOpen()) popups.showMessage(text);
}

// Takes one of three ways. A body that is not a JSON object runs `error`, or closes the popup if
// none was given; a success runs `good`; a refusal shows its reason, if any, and runs `bad`. A
// refusal does not close the popup by itself, and `bad` runs even when the reason is empty.
void ClanScreen::onLoadCompleteHandler(const std::string& body, const GoodReply& good, const Step& bad,
                                       const Step& error) {
    const Json reply = parseJsonOrNull(body);
    if (!reply.is_object()) {
        showMessage(_(UNEXPECTED_ERROR));
        if (error) return error();
        return close();
    }
    if (member(reply, "success") == true) {
        if (good) good(reply);
        return;
    }
    if (const std::string reason = asText(member(reply, "reason")); !reason.empty()) showMessage(reasonText(reason));
    if (bad) bad();
}

// Unlike the other overload it has no step for a refusal: the caller hears nothing of it, and with
// an empty reason the player sees nothing either. `error` is for a result without info only.
void ClanScreen::onLoadCompleteHandler(const GuildInfoResult& result, const GoodGuildInfo& good, const Step& error) {
    if (!result.info) {
        showMessage(_(UNEXPECTED_ERROR));
        if (error) return error();
        return close();
    }
    if (result.info->success) {
        if (good) good(result.info);
        return;
    }
    const std::string& reason = result.info->reason;
    if (reason.empty()) return;
    showMessage(reasonText(reason));
    if (reason == GuildManager::MAINTENANCE_REASON) {
        // init reads this time, so reopening the popup within the maintenance pause closes it
        // without asking the service.
        guildManager().guildMaintenanceTimestamp = serverTime();
        close();
    }
}

// `failure` may be null, which leaves only the timeout and the general connection message. The
// order is the priority: an unknown error, then a timeout, then the service's own reason.
void ClanScreen::onLoadErrorHandler(const GuildInfoResult* failure) {
    if (failure && failure->error == GuildManager::UNKNOWN_ERROR) {
        showMessage(_(UNEXPECTED_ERROR));
        return close();
    }
    // The one way out that leaves the popup open; a caller that wants it closed must do so itself,
    // as onGuildInfo does.
    if (DataLoader::state() == DataLoader::STATE_TIMED_OUT) return showMessage(_(TIMED_OUT));
    if (failure && failure->info && !failure->info->reason.empty()) {
        const std::string& reason = failure->info->reason;
        showMessage(reasonText(reason));
        if (reason == GuildManager::MAINTENANCE_REASON) guildManager().guildMaintenanceTimestamp = serverTime();
    } else {
        showMessage(_(CONNECTION_ERROR));
    }
    close();
}

// ---- Factories -----------------------------------------------------------------------------------------------------

std::shared_ptr<LongButton> ClanScreen::createLongButton(std::string_view label) const {
    return std::make_shared<LongButton>(label, ButtonLook::Clan);
}

std::shared_ptr<ShortButton> ClanScreen::createShortButton(std::string_view label) const {
    return std::make_shared<ShortButton>(label, ButtonLook::Clan);
}

// The header comes back placed but on no display yet; the caller has to add it.
std::shared_ptr<ClanHeader> ClanScreen::getHeader(std::string_view title, std::string_view font) const {
    auto header = std::make_shared<ClanHeader>(title, font);
    header->setX(HEADER_CENTRE.x);
    header->setY(HEADER_CENTRE.y);
    return header;
}

}  // namespace ostrevan
