/*
 * Builds the HUD and keeps it in step with the current monster, its zone and the user record.
 * `update` moves the life bar on each call that finds a monster, but renews the texts, top bar,
 * item button and ad buttons only on every tenth. The badges, the clan button and the zone arrow
 * wait for their own calls. The buttons and the top bar share one holder inside the HUD, so titan
 * mode can hide them and leave the monster's life and the timer.
 */
#include "ui/battle/GpuUI.h"

#include "core/config/BuildFlags.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "models/UserData.h"
#include "models/items/Items.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/motion/Tween.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/popups/PopupManager.h"

#include <numbers>

namespace ostrevan {
namespace {

constexpr int FRAMES_PER_REFRESH = 10;
constexpr int FIRST_CLAN_ZONE = 50;
constexpr std::uint32_t LIFE_COLOR = 0xFF0000;

// Below the top of the monster's name
constexpr double LIFE_TEXT_DROP = 45;
// The bar's place is 33 below the life text's, whichever way the panel has moved the name.
constexpr double LIFE_BAR_DROP = 78;

// The zone arrow points at the newly open zone from the empty place beside it in the strip, where neither the zone's
// texts nor the monster ever come, and bounces against it. It stays short of the side buttons further right.
constexpr double ZONE_ALERT_TIP_X = 462;
constexpr double ZONE_ALERT_Y = 131;
constexpr double ZONE_ALERT_TRAVEL = 22;
constexpr double ZONE_ALERT_SCALE = 0.6;
constexpr double ZONE_ALERT_SECONDS = 1.25;
constexpr double ZONE_ALERT_DELAY = 10;

// A double, since `std::clamp` needs one type for this limit and the gain's count.
constexpr double MAX_FLYING_ICONS = 15;
constexpr double FLYING_ICON_SCALE = 0.7;
// In radians, so a full turn takes about 63 tween updates.
constexpr double SPIN_PER_FRAME = 0.1;

// `BattleScreen` finds the buttons by these names to keep messages off them. If one of those it
// lists is renamed here alone, `checkMessageParts` throws at set-up.
ImagePtr addButton(Sprite& holder, std::string name, std::string_view frame, Point centre) {
    ImagePtr button = holder.addChild(centredImage(frame, centre));
    button->setName(std::move(name));
    return button;
}

/// Hidden at first, but always bouncing.
ImagePtr addBadge(Sprite& holder, std::string name, Point position) {
    ImagePtr badge = holder.addChild(atlasImage("hud_button0004", position));
    badge->setName(std::move(name));
    // The badge overlaps its button and must not take the taps meant for it.
    badge->setTouchable(false);
    badge->setVisible(false);
    tween(badge, 0.4, {.y = position.y + 19, .ease = Ease::BounceOut, .repeat = TweenSpec::FOREVER, .yoyo = true});
    return badge;
}

/// Where the boss's time starts: beside the clock, as the kill count beside the skull.
constexpr double TIME_LEFT_X = 308;
constexpr double TEXT_BOX_WIDTH = 300;

// The pivot goes to the middle of the box, so x and y later place its centre. The y of 0 only
// lasts until `placeMonsterLife` runs.
TextFieldPtr addCentredText(Sprite& holder, std::string name, double x, std::uint32_t color) {
    TextFieldPtr field = addHudText(holder, std::move(name), {x, 0, TEXT_BOX_WIDTH, 50}, color);
    field->setAlign(HAlign::Center);
    field->setVAlign(VAlign::Center);
    field->alignPivot();
    return field;
}

/// The icon keeps its tweens, so they never call back after it has gone.
void spinTo(Node& icon, Point place, double seconds, Ease ease, double delay, std::function<void()> onArrival) {
    icon.keep(tween(icon.shared_from_this(), seconds, {.x = place.x, .y = place.y, .ease = ease, .delay = delay},
                    TweenCallbacks{.onUpdate = [&icon] { icon.setRotation(icon.rotation() + SPIN_PER_FRAME); },
                                   .onComplete = std::move(onArrival)}));
}

// Each icon first scatters 75 to 125 units in a random direction and then speeds up towards the
// counter, where it disposes of itself. A distance of 100 at an angle of 0 ends 100 to the right
// of the start.
void burstAndFly(Node& icon, const CurrencyGain& gain) {
    PlainRandom& random = plainRandom();
    icon.setRotation(random.real(-std::numbers::pi, std::numbers::pi));
    const double distance = random.integer(75, 125);
    const double direction = random.real(-std::numbers::pi, std::numbers::pi);
    const Point scattered = gain.from + Point{std::cos(direction), std::sin(direction)} * distance;
    // The target is copied into the callback because `gain` is a reference that may be gone when
    // the first leg ends. The second leg starts only then, so it leaves from the scattered place.
    spinTo(icon, scattered, random.real(0.4, 0.65), Ease::QuadOut, gain.delay, [&icon, counter = gain.to] {
        spinTo(icon, counter, plainRandom().real(1.15, 1.45), Ease::QuadIn, 0, [&icon] { icon.dispose(); });
    });
}

}  // namespace

GpuUI::GpuUI(SkarvinUIManager& uiManager) : _uiManager(uiManager) {
    _uiHolder->setName("hud");
    _panelHolder->setName("panelHolder");
    _popupHolder->setName("popups");
    // In the buttons' holder rather than the HUD's own, so that titan mode hides the top bar too.
    _buttonsHolder->addChild(_topBar.display());
    addSideButtons();
    bindButtons();

    _uiHolder->addChild(_lifeBar.display())->setX(SCREEN_WIDTH / 2);
    _monsterLife = addCentredText(*_uiHolder, "monsterLife", SCREEN_WIDTH / 2, LIFE_COLOR);
    // It starts where the kill count does, right of the clock, so that a long one runs away from the clock.
    _timeLeft = addCentredText(*_uiHolder, "timeLeft", TIME_LEFT_X + TEXT_BOX_WIDTH / 2, 0xFFFFFF);
    _timeLeft->setAlign(HAlign::Left);
    // Gives the life text, the life bar and the timer their first heights.
    slideDown();

    const PopupManager& classicPopups = uiManager.popupManager();
    _connections += classicPopups.popupOpened.connect(
        [this](PopupManager::Panel panel) { onClassicPopupOpened(panel == PopupManager::Panel::Hidden); });
    _connections += classicPopups.lastPopupClosed.connect([this] { onLastClassicPopupClosed(); });
    // The signals tell only of later changes, so a popup that is already open has to be asked for
    // here.
    setTouchable(!classicPopups.hasPopups());
}

void GpuUI::addSideButtons() {
    Sprite& holder = *_buttonsHolder;
    _settingsButton = addButton(holder, "optionsButton", "hud_button0001", {51, 133});
    _achievementButton = addButton(holder, "achievementsButton", "hud_button0002", {51, 211});
    _itemButton = addButton(holder, "itemsButton", "hud_button0010", {51, 291});
    _clanButton = addButton(holder, "clanButton", "hud_button0011", {51, 372});
    _newsButton = addButton(holder, "newsButton", "hud_button0005", {591, 291});
    _adsButton = addButton(holder, "eventAdButton", "hud_button0012", {591, 211});
    _permaAdsButton = addButton(holder, "mainScreenAdButton", "hud_button0013", {591, 291});
    // The news button and the main screen ad share one place, so they must not be visible
    // together.
    for (const ImagePtr& button : {_itemButton, _clanButton, _newsButton, _adsButton, _permaAdsButton})
        button->setVisible(false);

    _achievementAlert = addBadge(holder, "achievementsBadge", {71, 165});
    _itemAlert = addBadge(holder, "itemsBadge", {71, 236});
    addBadge(holder, "newsBadge", {606, 246});
}

void GpuUI::update() {
    const std::shared_ptr<Monster> monster = _uiManager.battleManager().curMonster();
    // Without a monster the bar and the texts keep their last state, and the refresh count stands
    // still.
    if (!monster) return;
    const BigNumber maxLife = monster->maxLife();  // first, since it may rescale the current life
    _lifeBar.update(monster->curLife().divide(maxLife).numberValue());

    // The count starts at 0, so the first call refreshes at once. After that it is set to 10: nine
    // calls bring it down to 1 and return, and the tenth reaches 0.
    if (--_framesToRefresh > 0) return;
    _framesToRefresh = FRAMES_PER_REFRESH;
    updateMonsterTexts(*monster);
    _topBar.update(_uiManager.userData());
    updateButtons();
}

void GpuUI::updateMonsterTexts(const Monster& monster) {
    if (monster.isAlive())
        _monsterLife->setText(_("%s HP", shortenNumber(monster.curLife())));
    else
        _monsterLife->setText(monster.isBoss ? _("Rekt!") : _("Dead!"));

    // The zone may be null, which counts as untimed. An untimed zone empties the field instead of
    // hiding it, and the battle's messages then reserve no room for it. A time that has run below
    // zero is shown as zero.
    const std::shared_ptr<Zone>& zone = _uiManager.userData().zoneManager().curZone();
    const bool isTimed = zone && (zone->isBossZone() || zone->isTitanZone);
    _timeLeft->setText(isTimed ? _("%s sec", numberToFixed(std::max(zone->timeLeft(), 0.0), 1)) : "");
}

void GpuUI::updateButtons() {
    _itemButton->setVisible(_uiManager.userData().shouldShowItems());
    updateAdButtons();
}

void GpuUI::updateAdButtons() {
    SkarvinAdsManager& ads = _uiManager.battleManager().adsManager();
    _adsButton->setVisible(ads.isEventAdsReady());
    const bool isMainScreenAdReady = ads.isMainScreenAdsReady();
    // Runs again at each refresh for as long as the ad is ready, not just once.
    if (isMainScreenAdReady) ads.preloadMainScreenAds();
    _permaAdsButton->setVisible(isMainScreenAdReady);
}

void GpuUI::checkAchievements() {
    _achievementAlert->setVisible(_uiManager.userData().hasUncollectedAchievement());
}

void GpuUI::checkItemAlert() {
    _itemAlert->setVisible(_uiManager.userData().items->hasNewItem());
}

void GpuUI::checkClansVisible() {
    // Both are needed: the build must have clans, and zone 50 must be finished, so 49 is not
    // enough.
    _clanButton->setVisible(buildFlags().clansEnabled &&
                            _uiManager.userData().highestFinishedZonePersist >= FIRST_CLAN_ZONE);
}

void GpuUI::showZoneAlert() {
    // A second call while the arrow stands would otherwise add another one and lose hold of the
    // first.
    if (_zoneAlert) return;
    _zoneAlert = _buttonsHolder->addChild(centredImage("arrow", {}));
    _zoneAlert->setName("zoneArrow");
    _zoneAlert->setTouchable(false);
    _zoneAlert->setRotation(std::numbers::pi);  // to the left
    _zoneAlert->setScale(ZONE_ALERT_SCALE);
    // The image is placed by its centre, so half its width is added to bring the tip to 462: a
    // width of 60 gives a rest at 492 and a start at 514. The width has to be read before the
    // horizontal scale goes to 0 below.
    const double restX = ZONE_ALERT_TIP_X + _zoneAlert->width() / 2;
    _zoneAlert->setPosition(restX + ZONE_ALERT_TRAVEL, ZONE_ALERT_Y);
    // Flat, and so unseen, through the delay. The second tween restores the width just as the
    // bouncing begins.
    _zoneAlert->setScaleX(0);
    tween(_zoneAlert, ZONE_ALERT_SECONDS,
          {.x = restX, .ease = Ease::BounceOut, .delay = ZONE_ALERT_DELAY, .repeat = TweenSpec::FOREVER, .yoyo = true});
    tween(_zoneAlert, 0.01, {.scaleX = ZONE_ALERT_SCALE, .delay = ZONE_ALERT_DELAY});
}

void GpuUI::removeZoneAlert() {
    // The member is emptied as well, so that `showZoneAlert` can make a new arrow later.
    if (_zoneAlert) std::exchange(_zoneAlert, nullptr)->dispose();
}

void GpuUI::showCurrencyGain(const CurrencyGain& gain) {
    // A count of 0 still gives one icon and 1000 gives 15. A fraction rounds up in the loop: 3.5
    // gives four.
    const double count = std::clamp(gain.count, 1.0, MAX_FLYING_ICONS);
    for (int i = 0; i < count; ++i) {
        const ImagePtr icon = _effects->addChild(centredImage(gain.icon, gain.from));
        icon->setName("flyingIcon");
        icon->setTouchable(false);
        icon->setScale(FLYING_ICON_SCALE);
        burstAndFly(*icon, gain);
    }
}

void GpuUI::placeMonsterLife(bool isPanelOpen) {
    const double nameY = BattleGeometry::monsterNameY(isPanelOpen);
    _monsterLife->setY(nameY + LIFE_TEXT_DROP);
    _lifeBar.setY(nameY + LIFE_BAR_DROP);
    // The timer follows the zone's status line, not the monster's name.
    _timeLeft->setY(BattleGeometry::zoneStatusY(isPanelOpen));
}

void GpuUI::showTitanMode() {
    _uiHolder->setVisible(true);
    _buttonsHolder->setVisible(false);
}

void GpuUI::hideTitanMode() {
    // The whole HUD goes out of sight here. The buttons are switched back on inside it, so they
    // are there when it is next shown.
    _uiHolder->setVisible(false);
    _buttonsHolder->setVisible(true);
}

}  // namespace ostrevan
