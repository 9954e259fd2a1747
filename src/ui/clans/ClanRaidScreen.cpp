/*
 * Shows the day's titan with its remaining life, and offers the one action open to the player:
 * fight, pay for another fight or collect the reward. Opening runs in steps that wait for each
 * other: the portraits, a raid of today, the content, and then the damage map.
 * `_titanPlayerTotalDamage` is null until a map is in, and `setActionButton` works out the texts
 * and `_curAction` from it. A fight hides the popup, reports its damage when it ends and leads
 * back to loading the map, while a repeated `refresh` keeps the times current.
 */
#include "ui/clans/ClanRaidScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "models/zones/ZoneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/text/Markup.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/battle/TransientEffects.h"
#include "ui/clans/ClanRaidEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CurrencyCounts.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

using GpuUIFunctionalityProvider::provideBasicButton;
using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

constexpr std::uint32_t GREEN = 0x66FF66;
constexpr std::uint32_t RED = 0xFF4444;
constexpr int REWARD_SOUND = 36;
// `N_` marks the text for translation without translating it; that is done with `_` at each use,
// on the button and in the payment popup.
constexpr const char* FIGHT_AGAIN = N_("Fight Again Instantly");

// The block of the raid, from the poster's top; it is centred in the room under the header.
constexpr double ROOM_TOP = 110;
constexpr double POSTER_WIDTH = 440;
constexpr double POSTER_HEIGHT = 520;
constexpr double BLOCK_HEIGHT = 680;
constexpr double TIME_LEFT_Y = 52;
constexpr double LEVEL_Y = 92;
constexpr double PORTRAIT_Y = 225;
constexpr double SIDE_BUTTON_X = 175;
constexpr double LIFE_Y = 330;
constexpr double REWARD_Y = 375;
constexpr double DAMAGE_Y = 420;
// Lies 60 below the poster, which ends at 520. The cost badge is centred on this same line.
constexpr double ACTION_Y = 580;
constexpr double NEXT_FIGHT_Y = 628;
constexpr int TEXT_WIDTH = 380;
/// Between the damage help and the action button below it.
constexpr double TOOLTIP_GAP = 4;

// Centres the block in the room under the header, but does not let it rise into the header. A
// screen 960 high gives 110 + (960 - 110 - 680) / 2 = 195; one 700 high has less room than the
// block needs and gives 110.
double blockTop() {
    return ROOM_TOP + std::max(0.0, (screenHeight() - ROOM_TOP - BLOCK_HEIGHT) / 2);
}

GpuVectorTextPtr raidText(Sprite& holder, const char* name, double y, int size = 26, std::uint32_t color = 0xFFFFFF,
                          int width = TEXT_WIDTH) {
    GpuVectorTextPtr text = holder.addChild(clanText(size, width, 40, color));
    text->setStandardFilter();
    text->setName(name);
    text->setX((SCREEN_WIDTH - width) / 2.0);
    text->setY(y);
    return text;
}

}  // namespace

ClanRaidScreen::ClanRaidScreen(ClanScreen& host) : ClanSubScreen(host), _request(host, _display) {}

// Asked of the guild manager at each call and not kept, so that the same calls give the new level
// after `onRaid` has stored another raid.
int ClanRaidScreen::titanLevel() const {
    return clampToInt32(_clanScreen.guildManager().getTitanLevel());
}

// ---- Opening -------------------------------------------------------------------------------------------------------

void ClanRaidScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Today's Raid"));
    _display->addChild(_header->display());
    _rubyCount = std::make_shared<RubyCount>(_clanScreen.userData().rubies);
    _rubyCount->setX(SCREEN_WIDTH / 2 - 60);
    _rubyCount->setY(78);
    _display->addChild(_rubyCount->display());

    AssetManager& assets = AssetManager::instance();
    // With both parts of the atlas loaded there is nothing to wait for.
    if (assets.getLoader(TITAN_PORTRAIT_ATLAS.texture) && assets.getLoader(TITAN_PORTRAIT_ATLAS.xml))
        return onPortraitsLoaded();
    // An empty queue completes at once, so listen first.
    _assetsLoaded = assets.completed.connect([this] {
        // The signal belongs to the shared asset manager and may come again for other loads, so
        // this listener leaves at the first completion.
        _assetsLoaded.disconnect();
        onPortraitsLoaded();
    });
    // One of the two may be there already; just the missing ones are queued.
    for (const int id : {TITAN_PORTRAIT_ATLAS.texture, TITAN_PORTRAIT_ATLAS.xml})
        if (!assets.getLoader(id)) assets.addAsset(Asset(id));
    assets.load();
}

void ClanRaidScreen::onPortraitsLoaded() {
    if (!checkGuildInfo()) return;
    const std::shared_ptr<const Json>& raid = _clanScreen.guildManager().raidInfo();
    // Youth alone is not enough: a raid fetched shortly before the day's end can be young and
    // still belong to yesterday, which `isStale` catches.
    if (raid && serverTime() - asNumber(member(*raid, "getTimestamp")) < FRESH_RAID_MS && !isStale())
        return buildContent();
    loadRaid();
}

bool ClanRaidScreen::checkGuildInfo() {
    const GuildInfoPtr& info = _clanScreen.guildManager().getGuildInfo();
    // A caller that gets false has nothing left to do but return, since the message has been shown
    // and the popup closed.
    if (info && info->success && info->user && info->guild) return true;
    _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
    _clanScreen.close();
    return false;
}

// Two things can be left over from an earlier day, the raid and the damage map, and each has its
// own time. A map that has not come yet does not make the screen stale.
bool ClanRaidScreen::isStale() const {
    const ServerTimeKeeper& calendar = ServerTimeKeeper::instance();
    const std::shared_ptr<const Json>& raid = _clanScreen.guildManager().raidInfo();
    if (!raid || !calendar.isToday(asNumber(member(*raid, "getTimestamp")))) return true;
    return _titanPlayerTotalDamage && !calendar.isToday(_damageMapTime);
}

void ClanRaidScreen::showConnectionMessage(const char* message) {
    _clanScreen.showMessage(_(message));
}

void ClanRaidScreen::loadRaid() {
    GuildManager& guilds = _clanScreen.guildManager();
    // Dropped before the new one is asked for. If the request fails, no old raid remains that the
    // next opening could take for a fresh one.
    guilds.setRaidInfo(nullptr);
    _request.send(
        "getRaid.php", guilds.getAuthParams(), [this](const std::string& body) { onRaid(body); },
        [this] { showConnectionMessage(N_("Connection Error.")); }, false);
}

void ClanRaidScreen::onRaid(const std::string& body) {
    RaidReply reply = readRaidReply(body, false);
    if (!reply.raid) return showConnectionMessage(reply.failure);
    _clanScreen.guildManager().setRaidInfo(std::move(reply.raid));
    // `buildContent` asks for the damage map itself, so only the path below has to do it here.
    if (!_isBuilt) return buildContent();
    // Fetched again for a new day: the level and the titan are that day's.
    _levelText->setText(_("Titan Lvl %s", numberToText(titanLevel())));
    loadDamageMap();
}

void ClanRaidScreen::buildContent() {
    // Runs once for a screen. The flag also tells `onRaid` that a later raid just updates what is
    // there, and lets `refresh` start its work.
    if (_isBuilt) return;
    _isBuilt = true;
    const double top = blockTop();
    UserData& user = _clanScreen.userData();

    _poster = _display->addChild(atlasImage("bounty_scroll", {(SCREEN_WIDTH - POSTER_WIDTH) / 2, top}));
    _poster->setWidth(POSTER_WIDTH);
    _poster->setHeight(POSTER_HEIGHT);
    _poster->setTouchable(false);

    _timeLeftText = raidText(*_display, "timeLeft", top + TIME_LEFT_Y, 26, GREEN);
    _levelText = raidText(*_display, "titanLevel", top + LEVEL_Y, 30);
    _levelText->setText(_("Titan Lvl %s", numberToText(titanLevel())));

    _portrait = _display->addChild(std::make_shared<Image>());
    _portrait->setName("titanPortrait");

    _huntLogButton = _display->addChild(centredImage("beastiary_button_normal", {SIDE_BUTTON_X, top + PORTRAIT_Y}));
    _huntLogButton->setName("huntLogButton");
    ClanScreen& host = _clanScreen;
    provideBasicButton(
        _huntLogButton, [&host] { host.showHuntLog(); }, WITH_PRESS_EFFECT);
    _damageButton =
        _display->addChild(centredImage("damage_button_normal", {SCREEN_WIDTH - SIDE_BUTTON_X, top + PORTRAIT_Y}));
    _damageButton->setName("damageBoardButton");
    // The map is read at the press, so the damage screen gets whatever is in by then, which is
    // null while none has come.
    provideBasicButton(
        _damageButton, [this] { _clanScreen.showDamageScreen(_titanPlayerTotalDamage); }, WITH_PRESS_EFFECT);

    _lifeText = raidText(*_display, "titanLife", top + LIFE_Y, 26);
    _rewardText = raidText(*_display, "raidReward", top + REWARD_Y, 24, GREEN);
    // Beside its help button, both within the poster.
    _damageText = raidText(*_display, "titanDamage", top + DAMAGE_Y, 22, 0xFFFFFF, TEXT_WIDTH - 100);
    // This text is 280 wide and moved 20 to the left. Its right edge thus lies 120 right of the
    // screen's middle and the help button at 144, inside the poster's edge at 220.
    _damageText->setX(_damageText->x() - 20);
    _damageText->setText(_("Titan Damage: %s", escapeMarkup(shortenNumber(user.titanDamage))));
    _damageText->autoSizeFont();
    _helpButton = _display->addChild(
        centredImage("questionMark", {_damageText->x() + _damageText->width() + 24, top + DAMAGE_Y + 20}));
    _helpButton->setName("damageHelp");
    provideBasicButton(
        _helpButton, [this] { showDamageHelp(); }, WITH_PRESS_EFFECT);

    _actionButton = _clanScreen.createLongButton("");
    addClanButton(
        *_display, *_actionButton, top + ACTION_Y, [this] { onAction(); }, "raidActionButton");
    _costBadge = std::make_shared<RubyCount>(user.getAnotherRaidRubyCost());
    _costBadge->setX(SCREEN_WIDTH / 2 + _actionButton->width() / 2 - 90);
    _costBadge->setY(top + ACTION_Y - _costBadge->height() / 2);
    // The badge lies over the action button, so it leaves touches to the button.
    _costBadge->setTouchable(false);
    _costBadge->display()->setName("raidCost");
    _display->addChild(_costBadge->display());
    _nextFightText = raidText(*_display, "nextFight", top + NEXT_FIGHT_Y, 24, RED);
    _nextFightText->setVisible(false);
    _costBadge->setVisible(false);

    loadDamageMap();
    // `dispose` cancels this repetition. The direct call after it fills in the time left without
    // waiting for the first tick.
    _updateDC = _clanScreen.uiManager().juggler().repeatCall([this] { refresh(); }, 1);
    refresh();
}

// ---- Today's damage ------------------------------------------------------------------------------------------------

void ClanRaidScreen::loadDamageMap() {
    // Takes away all that rests on the old map before asking for a new one. While
    // `_isButtonActive` is false `onAction` does nothing, which matters because `startFight` and
    // `collectReward` use the map without a null check of their own.
    _lifeText->setVisible(false);
    _actionButton->setVisible(false);
    _costBadge->setVisible(false);
    _isButtonActive = false;
    _titanPlayerTotalDamage = nullptr;
    if (!checkGuildInfo()) return;
    _request.send(
        "getTitanHealth.php", _clanScreen.guildManager().getAuthParams(),
        [this](const std::string& body) { onDamageMap(body); },
        [this] { showConnectionMessage(N_("Connection Error.")); }, false);
}

void ClanRaidScreen::onDamageMap(const std::string& body) {
    const Json reply = parseJsonOrNull(body);
    // Text that is no JSON leaves the life and the button hidden, and says nothing.
    if (!reply.is_object()) return;
    _titanPlayerTotalDamage = readDamageMap(reply);
    if (!_titanPlayerTotalDamage) return showConnectionMessage(N_("Connection Error. could not get titan health"));
    // Kept apart from the raid's stamp, since the map is loaded more often and `isStale` has to
    // judge each by its own day.
    _damageMapTime = serverTime();
    setActionButton();

    // The kind follows from the level alone, whatever zone the player stands in.
    if (const std::shared_ptr<Zone>& zone = _clanScreen.userData().zoneManager().curZone()) {
        _portrait->setTexture(atlasTexture(zone->getNewTitan(titanLevel())->mobileAsset(), TITAN_PORTRAIT_ATLAS));
        // The bounds follow from the texture, so the portrait can be centred only after that has
        // been set.
        const Rect bounds = _portrait->bounds();
        _portrait->setX(SCREEN_WIDTH / 2 - bounds.width / 2);
        _portrait->setY(blockTop() + PORTRAIT_Y - bounds.height / 2);
    }
}

// Works out the texts, the button and `_curAction` anew from the map, the level and the player's
// raid times. It keeps nothing from the call before, so it may be called after any change; without
// a map it leaves all as it is.
void ClanRaidScreen::setActionButton() {
    if (!_titanPlayerTotalDamage) return;
    _lifeText->setVisible(true);
    _actionButton->setVisible(true);
    _costBadge->setVisible(false);

    UserData& user = _clanScreen.userData();
    const int level = titanLevel();
    const Json& damages = *_titanPlayerTotalDamage;
    const double share = GuildManager::getPercentDamageDone(user.uniqueId, level, damages);
    const double lifeLeft = GuildManager::getTitanHealthRemaining(level, damages);
    const BigNumber souls = user.getTitanReward(level, false, share).heroSouls;
    _rewardText->setText(_n("Reward: %s Tessarin", "Reward: %s Tessarins", roundedCount(souls).dressed(escapeMarkup)));

    if (lifeLeft > 0) {
        _lifeText->setText(_("Current Life: %s", escapeMarkup(shortenNumber(lifeLeft))));
        // A living titan can be fought for free once the next raid time has passed. With that time
        // at 5000 and now at 4000 the action is the paid `Refresh`; at 6000 it is `Fight`.
        _curAction = user.getNextRaidTimestamp() >= serverTime() ? Action::Refresh : Action::Fight;
    } else {
        _lifeText->setText(_("Defeated!"));
        _curAction = user.gotTodaysRaidRewards() ? Action::Nothing : Action::Reward;
        if (_curAction == Action::Nothing) _rewardText->setText(_("Collected!"));
    }

    // The label of a fight that costs Voskites ends before their count, which stands on the button's right end.
    const TextFieldPtr& label = _actionButton->text();
    // `endLabelBefore` changes the label's box for the paid fight, so the box is remembered at the
    // first call and put back at each later one. Without this the label of the next action would
    // stay squeezed beside a badge that is no longer shown.
    if (!_labelBox) _labelBox = Rect{label->x(), label->y(), label->boxWidth(), label->boxHeight()};
    label->setX(_labelBox->x);
    label->setWidth(_labelBox->width);
    switch (_curAction) {
    case Action::Fight: _actionButton->setText(_("Fight!")); break;
    case Action::Refresh: {
        endLabelBefore(*_actionButton, *_costBadge->display());
        _actionButton->setText(_(FIGHT_AGAIN));
        _costBadge->setVisible(true);
        break;
    }
    case Action::Reward: _actionButton->setText(_("Collect Reward")); break;
    case Action::Nothing:
    case Action::Unset:
        _actionButton->setText("");
        _actionButton->setVisible(false);
        break;
    }
    // Tied to what is shown, so the state `Nothing` leaves no hidden button that could still act.
    _isButtonActive = _actionButton->visible();
}

// ---- The action button ---------------------------------------------------------------------------------------------

void ClanRaidScreen::onAction() {
    if (!_isButtonActive || _request.loading()) return;
    // Cleared before the action runs, so a quick second press does not start it twice.
    // `setActionButton` turns it on again when the state has been worked out anew.
    _isButtonActive = false;
    switch (_curAction) {
    case Action::Fight: return startFight();
    case Action::Reward: return collectReward();
    case Action::Refresh: return buyFight();
    case Action::Nothing:
    case Action::Unset: return;
    }
}

void ClanRaidScreen::collectReward() {
    // A day that has ended since: its titan was yesterday's, and collecting it now would pay today's reward.
    if (isStale()) {
        _actionButton->setVisible(false);
        _lifeText->setVisible(false);
        return loadRaid();
    }
    UserData& user = _clanScreen.userData();
    const int level = titanLevel();
    const double share = GuildManager::getPercentDamageDone(user.uniqueId, level, *_titanPlayerTotalDamage);
    // Paid for the same level and share from which `setActionButton` worked out the reward text.
    const BigNumber souls = user.collectTodaysRaidRewards(level, share).heroSouls;

    // Taken in global coordinates, because the two effects are drawn by the battle's interface and
    // not inside this popup.
    const Point from = _actionButton->display()->globalBounds().center();
    const Point to = _rubyCount->display()->globalBounds().center();
    _clanScreen.gpuUI().showCurrencyGain({.icon = "soul", .count = souls.numberValue(), .from = from, .to = to});
    _clanScreen.battleUI().transientEffects().showGeneralMessage(
        {.position = from,
         .text = _n("+%s Tessarin", "+%s Tessarins", roundedCount(souls).dressed(escapeMarkup)),
         .color = 0xFFFFFF,
         .whileCovered = true});
    SkarvinSoundManager::instance().playSoundEffectById(REWARD_SOUND);
    // Worked out again after the collection, since `gotTodaysRaidRewards` decides between the
    // reward button and "Collected!".
    setActionButton();
    SkarvinFlurryManager::instance().claimImmortalRewards(souls.numberValue());
}

void ClanRaidScreen::buyFight() {
    UserData& user = _clanScreen.userData();
    // Read once and used for the check, the popup and the charge, so the player pays the price
    // that was shown.
    const double cost = user.getAnotherRaidRubyCost();
    refresh();
    PopupManager& popups = _clanScreen.uiManager().popupManager();
    // Having exactly the cost is enough. With less, the player is offered a purchase and nothing
    // is spent on a fight; they have to press the button again afterwards.
    if (user.rubies < cost) {
        popups.showQuickBuy(cost);
    } else {
        // The fight is the player's once they have paid, whether or not the screen is still open.
        popups.showSpendRuby(cost, _(FIGHT_AGAIN), [&user, cost] {
            user.getAnotherRaid();
            user.addRubies(-cost, "raid_reset", 1);
            SkarvinFlurryManager::instance().useRubies("raid_reset", cost);
        });
    }
    // Runs at once, without waiting for the popup's answer, and turns on the button that
    // `onAction` turned off. After a payment it is `refresh` that notices when the next raid time
    // is no longer ahead and offers the free fight.
    setActionButton();
}

// ---- The fight -----------------------------------------------------------------------------------------------------

void ClanRaidScreen::startFight() {
    // Hands the screen over to the battle. This object stays alive behind the hidden popup,
    // because the end of the fight comes back to it in `onTitanFightEnd`.
    SkarvinFlurryManager::instance().startRaid();
    const int level = titanLevel();
    TitanFight fight(level);
    // The fight goes on from what the guild has left of the titan: with 400 of 1000 life already
    // gone it starts at 600.
    fight.startLife = GuildManager::getTitanHealthRemaining(level, *_titanPlayerTotalDamage);

    SkarvinUIManager& ui = _clanScreen.uiManager();
    BattleManager& battle = ui.battleManager();
    // The connection also marks a running fight: `dispose` looks at it to learn whether there is
    // one to break off.
    _fightEnd = battle.startTitanFight(
        fight, [this](bool success, const TitanFight& ended) { onTitanFightEnd(success, ended); });
    const UserData& user = _clanScreen.userData();
    // Put back by `leaveTitanMode`, so the taps made during the fight leave no trace in these two
    // times.
    _preTitanFightValues = {user.lastClickTime, user.lastClickTimeIgnoreIdle};

    _clanScreen.battleUI().mainPanel().showTitanUI();
    _clanScreen.gpuUI().showTitanMode();
    battle.worldRoot()->setVisible(true);
    battle.gpuEffects().showFloaters(true);
    _clanScreen.hide();
    // Stays hidden past the end of the fight, until the report of the damage has been answered or
    // has failed.
    _closeButton->setVisible(false);
}

void ClanRaidScreen::onTitanFightEnd(bool /*success*/, const TitanFight& fight) {
    // From here on `dispose` no longer takes the fight for a running one. The damage is reported
    // whether or not the fight was won, so the success flag goes unused.
    _fightEnd.disconnect();
    FormFields fields = _clanScreen.guildManager().getAuthParams();
    fields["damageDone"] = fight.damageDone.toString();
    fields["levelStarted"] = numberToText(fight.startLevel);
    fields["levelReached"] = numberToText(fight.curLevel);
    _request.send(
        "sendTitanDamage.php", std::move(fields), [this](const std::string& body) { onDamageReported(body); },
        [this] {
            // The fight is neither counted nor reported; the screen must be opened again to go on.
            _closeButton->setVisible(true);
            _clanScreen.onLoadErrorHandler();
        });

    // The popup returns right away and does not wait for the report, which was started just
    // before.
    _clanScreen.show();
    leaveTitanMode();
}

void ClanRaidScreen::leaveTitanMode() {
    // Reverses what `startFight` switched on for the battle, and restores the two click times. The
    // normal end and `dispose` share it, so the popup and its close button are left to the caller.
    UserData& user = _clanScreen.userData();
    user.lastClickTime = _preTitanFightValues.lastClickTime;
    user.lastClickTimeIgnoreIdle = _preTitanFightValues.lastClickTimeIgnoreIdle;

    BattleManager& battle = _clanScreen.uiManager().battleManager();
    _clanScreen.battleUI().mainPanel().hideTitanUI();
    _clanScreen.gpuUI().hideTitanMode();
    battle.worldRoot()->setVisible(false);
    battle.gpuEffects().showFloaters(false);
}

void ClanRaidScreen::onDamageReported(const std::string& body) {
    const Json reply = parseJsonOrNull(body);
    // An explicit false alone counts as a refusal. An answer that cannot be read, or that lacks
    // the field, takes the other branch and uses the fight up.
    if (reply.is_object() && member(reply, "success") == false) {
        // Refused: the damage is not in, so the fight is not used up.
        if (const std::string reason = asText(member(reply, "reason")); !reason.empty())
            _clanScreen.showMessage(ClanScreen::reasonText(reason));
    } else {
        _clanScreen.userData().finishRaid();
    }
    _closeButton->setVisible(true);
    // Done after a refusal too: the life shown has to come from the service again, and the new map
    // is what brings the action button back.
    loadDamageMap();
}

// ---- Every second --------------------------------------------------------------------------------------------------

void ClanRaidScreen::refresh() {
    // Before `buildContent` has run the texts below do not exist, and while the display is hidden
    // there is nobody to show them to.
    if (!_display->visible() || !_isBuilt) return;
    UserData& user = _clanScreen.userData();
    const double now = serverTime();
    // Held at 0 once the day has ended, so no negative time is shown. The timestamps are in
    // milliseconds and the formatter takes seconds: 90000 left becomes 90.
    const double left = std::max(0.0, user.todaysRaidEndTimestamp() - now);
    _timeLeftText->setText(_("Time Left %s", TimeFormatter::formatTime(left / 1000)));

    if (_curAction == Action::Refresh) {
        const double next = user.getNextRaidTimestamp();
        // While the wait lasts the countdown stands under the paid button. When it is over the
        // countdown goes, and `setActionButton` changes the paid fight into a free one.
        if (next > now) {
            _nextFightText->setText(_("Next fight in %s", TimeFormatter::formatTime((next - now) / 1000)));
            _nextFightText->setVisible(true);
        } else {
            _nextFightText->setVisible(false);
            // The flag is asked for as well, so that the timer does not turn the button on again
            // while an action is still under way.
            if (_titanPlayerTotalDamage && _isButtonActive) setActionButton();
        }
    } else {
        _nextFightText->setVisible(false);
    }
    _rubyCount->update(user.rubies);
}

void ClanRaidScreen::showDamageHelp() {
    TooltipManager::instance().showTooltip(_("Titan Damage"),
                                           _("This is how much damage you deal to the titan per tap. You gain 1 "
                                             "damage per tessarin you get from defeating Grimmarks."),
                                           _helpButton, true);
    // Beside its button, and no lower than keeps the action button below it free.
    const ClipPtr& box = TooltipManager::instance().display();
    const double actionTop = _actionButton->display()->globalBounds().y;
    // The tooltip has placed itself already; this moves it up if it reaches too low, but not past
    // the top of the stage. With the button's top at 700, a box 200 high that was put at 560 moves
    // to 700 - 4 - 200 = 496.
    box->setY(std::max(0.0, std::min(box->y(), actionTop - TOOLTIP_GAP - box->height())));
    // The tooltip is shared by the whole game, so `dispose` hides it only if this screen has shown
    // it.
    _isShowingHelp = true;
}

void ClanRaidScreen::dispose() {
    // The timer and the asset listener go first, as both call into this screen and could otherwise
    // touch parts that are already gone.
    _updateDC.cancel();
    _assetsLoaded.disconnect();
    // With the runtime gone there is no battle to put back, so the connection alone is dropped
    // further down.
    if (_fightEnd.isConnected() && Runtime::exists()) {
        // The popup closes under a running fight: nobody is left to report it, so it ends here, unreported and
        // uncounted, and the battle goes back to its zone. The host shows the world again once no popup is left.
        _fightEnd.disconnect();
        // The connection is cut before `endTitanFight`, so the end of the fight cannot come back
        // to `onTitanFightEnd` and start a report from a screen that is closing.
        leaveTitanMode();
        _clanScreen.uiManager().battleManager().endTitanFight();
    }
    _fightEnd.disconnect();
    _request.dispose();
    // The parent check leaves a tooltip alone that has been closed in the meantime.
    if (_isShowingHelp && TooltipManager::instance().display()->parent()) TooltipManager::instance().hide();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
