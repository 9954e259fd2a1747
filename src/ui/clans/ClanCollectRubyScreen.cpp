/*
 * Shows who damaged the titan of yesterday's raid and lets the player take the reward once it has
 * fallen. Two answers are needed in order, the raid and then the damage map; each comes from the
 * guild manager while it is fresh, else from a request, and buildContent runs once both are there.
 * As the guild manager holds them, they outlive this screen. Collecting checks their day once
 * more, because the screen may stay open for long.
 */
#include "ui/clans/ClanCollectRubyScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/text/Markup.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/TransientEffects.h"
#include "ui/clans/ClanDamageScreen.h"
#include "ui/clans/ClanRaidEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/widgets/LabelledButtons.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr double DAY_SECONDS = 86'400;
/// Under the list: the button and the reward text.
constexpr double FOOT_HEIGHT = 190;
constexpr int REWARD_SOUND = 36;

}  // namespace

// The display belongs to the base class, so it exists before the request takes it.
ClanCollectRubyScreen::ClanCollectRubyScreen(ClanScreen& host) : ClanSubScreen(host), _request(host, _display) {}

int ClanCollectRubyScreen::level() const {
    const std::shared_ptr<const Json>& raid = _clanScreen.guildManager().yesterdayRaidInfo;
    return raid ? clampToInt32(asNumber(member(*raid, "level"))) : 0;
}

void ClanCollectRubyScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Yesterday's Raid"));
    _display->addChild(_header->display());

    auto [list, total] = addDamageBoard(_display, FOOT_HEIGHT);
    _list = std::move(list);
    _totalText = std::move(total);

    const double footTop = _list->scrollBgY() + _list->scrollBgHeight();
    _collectButton = _clanScreen.createLongButton(_("Collect Reward"));
    addClanButton(
        *_display, *_collectButton, footTop + 60, [this] { onCollect(); }, "collectButton");
    _collectButton->setVisible(false);

    _rewardText = _display->addChild(clanText(26, 600, 50, 0x66FF66));
    _rewardText->setStandardFilter();
    _rewardText->setName("raidReward");
    _rewardText->setX((SCREEN_WIDTH - 600) / 2);
    _rewardText->setY(footTop + 110);

    // This comes last, because fresh data fills the list and the texts within this very call.
    openRaid();
}

// Without usable guild info it tells the player, closes the whole clan screen and gives nothing,
// so the callers stop there. The timestamp is the server's time one day ago in seconds: at
// 1,700,000,000,000 ms it is 1,700,000,000 - 86,400 = 1,699,913,600.
std::optional<FormFields> ClanCollectRubyScreen::fields() {
    const GuildInfoPtr& info = _clanScreen.guildManager().getGuildInfo();
    if (!info || !info->success || !info->guild) {
        _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
        _clanScreen.close();
        return std::nullopt;
    }
    UserData& user = _clanScreen.userData();
    return FormFields{{"uid", user.getUniqueId()},
                      {"passwordHash", user.getPasswordHash()},
                      {"guildName", info->guild->name},
                      {"timestamp", numberToText(serverTime() / 1000 - DAY_SECONDS)},
                      {"day", "yesterday"}};
}

// Looks at the day alone, not at FRESH_MS, so data three hours old still serves for collecting on
// the same UTC day. A missing raid or damage map counts as stale too.
bool ClanCollectRubyScreen::isStale() const {
    const ServerTimeKeeper& calendar = ServerTimeKeeper::instance();
    const GuildManager& guilds = _clanScreen.guildManager();
    if (!guilds.yesterdayRaidInfo || !calendar.isToday(asNumber(member(*guilds.yesterdayRaidInfo, "getTimestamp"))))
        return true;
    return !guilds.yesterdayTitanHealthInfo || !calendar.isToday(guilds.yesterdayTitanHealthInfoUpdatedTime);
}

void ClanCollectRubyScreen::showConnectionMessage(const char* message) {
    _clanScreen.showMessage(_(message));
}

// ---- Loading -------------------------------------------------------------------------------------------------------

void ClanCollectRubyScreen::openRaid() {
    const std::shared_ptr<const Json>& raid = _clanScreen.guildManager().yesterdayRaidInfo;
    const double fetched = raid ? asNumber(member(*raid, "getTimestamp")) : NOT_A_NUMBER;
    // Age alone is not enough: a raid fetched at 23:55 UTC and looked at again at 00:01 is only
    // 360,000 ms old, yet yesterday now means another day.
    if (raid && serverTime() - fetched < FRESH_MS && ServerTimeKeeper::instance().isToday(fetched))
        return openDamageMap();
    loadRaid();
}

void ClanCollectRubyScreen::openDamageMap() {
    const GuildManager& guilds = _clanScreen.guildManager();
    const double fetched = guilds.yesterdayTitanHealthInfoUpdatedTime;
    if (guilds.yesterdayTitanHealthInfo && serverTime() - fetched < FRESH_MS &&
        ServerTimeKeeper::instance().isToday(fetched))
        return buildContent();
    loadDamageMap();
}

void ClanCollectRubyScreen::loadRaid() {
    std::optional<FormFields> form = fields();
    if (!form) return;
    _request.send(
        "getRaid.php", std::move(*form), [this](const std::string& body) { onRaid(body); },
        [this] { showConnectionMessage(N_("Connection Error.")); }, false);
}

void ClanCollectRubyScreen::onRaid(const std::string& body) {
    // A raid without a level is one of level 0, which shows nothing.
    RaidReply reply = readRaidReply(body, true);
    // On a failure the raid held so far stays as it was, and the damage map is not asked for.
    if (!reply.raid) return showConnectionMessage(reply.failure);
    _clanScreen.guildManager().yesterdayRaidInfo = std::move(reply.raid);
    openDamageMap();
}

void ClanCollectRubyScreen::loadDamageMap() {
    std::optional<FormFields> form = fields();
    if (!form) return;
    _request.send(
        "getTitanHealth.php", std::move(*form), [this](const std::string& body) { onDamageMap(body); },
        [this] { showConnectionMessage(N_("Connection Error.")); });
}

// A body that does not parse to an object, or holds no damage map, brings a message and leaves the
// stored map and its time untouched. Otherwise the arrival time is stored with the map, since
// openDamageMap and isStale judge its age by it.
void ClanCollectRubyScreen::onDamageMap(const std::string& body) {
    const Json reply = parseJsonOrNull(body);
    if (!reply.is_object()) return showConnectionMessage(N_("Connection Error. could not get titan info"));
    std::shared_ptr<const Json> damages = readDamageMap(reply);
    if (!damages) return showConnectionMessage(N_("Connection Error. could not get titan health"));
    GuildManager& guilds = _clanScreen.guildManager();
    guilds.yesterdayTitanHealthInfo = std::move(damages);
    guilds.yesterdayTitanHealthInfoUpdatedTime = serverTime();
    buildContent();
}

// ---- Content -------------------------------------------------------------------------------------------------------

void ClanCollectRubyScreen::buildContent() {
    // Clearing comes before the early return, so earlier rows neither double nor stay when there
    // is nothing to show.
    clearContent();
    const std::shared_ptr<const Json>& damages = _clanScreen.guildManager().yesterdayTitanHealthInfo;
    if (level() == 0 || !damages || damages->empty()) return;
    setCollectButton();
    fillDamageList(*_list, *damages, _clanScreen, *_totalText, _entries);
}

void ClanCollectRubyScreen::clearContent() {
    _list->removeAllFromEntries();
    _entries.clear();
    _totalText->setText("");
    _rewardText->setText("");
    _collectButton->setVisible(false);
}

// Needs the level and the damage map that buildContent has just checked. While the titan has
// health left, the button stays hidden and the reward text empty; once it has fallen, a reward
// already taken shows as text without the button.
void ClanCollectRubyScreen::setCollectButton() {
    UserData& user = _clanScreen.userData();
    const Json& damages = *_clanScreen.guildManager().yesterdayTitanHealthInfo;
    const int titan = level();
    if (GuildManager::getTitanHealthRemaining(titan, damages) > 0) return;

    const double share = GuildManager::getPercentDamageDone(user.uniqueId, titan, damages);
    const BigNumber reward = user.getTitanReward(titan, false, share).heroSouls;
    const ShownCount souls = roundedCount(reward).dressed(escapeMarkup);
    if (!user.gotYesterdaysRaidRewards()) {
        _collectButton->setVisible(true);
        _rewardText->setText(_n("Reward: %s tessarin", "Reward: %s tessarins", souls));
    } else {
        _rewardText->setText(_n("Collected %s tessarin", "Collected %s tessarins", souls));
    }
}

void ClanCollectRubyScreen::onCollect() {
    // The hidden button also stands for a reward that is taken or not to be had, so a second tap
    // collects nothing.
    if (_request.loading() || !_collectButton->visible()) return;
    // A UTC midnight has passed since the data came: it tells of the day before yesterday.
    if (isStale()) {
        clearContent();
        // This asks for a new raid directly, and the damage map follows through onRaid.
        return loadRaid();
    }
    UserData& user = _clanScreen.userData();
    const int titan = level();
    const double share =
        GuildManager::getPercentDamageDone(user.uniqueId, titan, *_clanScreen.guildManager().yesterdayTitanHealthInfo);
    // The amount shown and logged from here on is the one that collecting returns, not the one
    // worked out for the reward text.
    const BigNumber souls = user.collectYesterdaysRaidRewards(titan, share).heroSouls;

    const Point from = _collectButton->display()->globalBounds().center();
    _clanScreen.gpuUI().showCurrencyGain({.icon = "soul", .count = souls.numberValue(), .from = from, .to = {320, 0}});
    // The clan screen covers the battle, and only messages marked whileCovered stay up then.
    _clanScreen.battleUI().transientEffects().showGeneralMessage(
        {.position = from,
         .text = _n("+%s Tessarin", "+%s Tessarins", roundedCount(souls).dressed(escapeMarkup)),
         .color = 0xFFFFFF,
         .whileCovered = true});
    SkarvinSoundManager::instance().playSoundEffectById(REWARD_SOUND);
    _collectButton->setVisible(false);
    SkarvinFlurryManager::instance().claimImmortalRewards(souls.numberValue());
}

void ClanCollectRubyScreen::dispose() {
    _request.dispose();
    // The list is made in build, so a screen disposed before that has none.
    if (_list) _list->dispose();
    _entries.clear();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
