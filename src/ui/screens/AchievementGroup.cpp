/*
 * Shows all achievements that measure one number of the record as a single row: a star for each,
 * plus the details of the first one not yet collected. Achievements are added, then sorted, and
 * only then is `updateCompletion` run, since it takes the first open one in list order. That
 * method resets the row to its finished look, rebuilds the stars and passes any open achievement
 * to `showCurrent`. A claim updates the record and goes through the same steps, which brings up
 * the next one.
 */
#include "ui/screens/AchievementGroup.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleView.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/Achievement.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/TransientEffects.h"
#include "ui/screens/AchievementScreen.h"
#include "ui/widgets/Labels.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {

namespace {

constexpr int STARS_PER_LINE = 14;
constexpr Point FIRST_STAR{100, 54};
constexpr double STAR_GAP = 2;
constexpr double STAR_LINE_HEIGHT = 20;

constexpr int COLLECT_SOUND = 36;
constexpr std::uint32_t DESCRIPTION_COLOR = 0x333333;

// Rows out of this band are not drawn.
constexpr double CULL_TOP = 100;
constexpr double CULL_BOTTOM_MARGIN = 35;

}  // namespace

// Built once, on first use. Several groups share an icon number, and a group that is absent here
// gets no icon.
const std::map<std::string, int, std::less<>>& AchievementGroup::groupIcons() {
    static const std::map<std::string, int, std::less<>> icons{
        {"gold", 1},
        {"highestFinishedZone", 2},
        {"maxDps", 3},
        {"mostClicksPerSecond", 4},
        {"mostCritsPerSecond", 5},
        {"numWorldResets", 6},
        {"totalBossKills", 7},
        {"totalClicks", 8},
        {"totalGold", 9},
        {"totalHeroLevels", 10},
        {"totalKills", 11},
        {"totalUpgrades", 12},
        {"treasureChestsKilled", 13},
        {"totalRelicsReceived", 3},
        {"totalMercenariesBuried", 11},
        {"totalMercenariesRevived", 3},
        {"goldQuestsCompleted", 13},
        {"relicQuestsCompleted", 13},
        {"rubyQuestsCompleted", 13},
        {"skillQuestsCompleted", 13},
        {"heroSoulQuestsCompleted", 13},
        {"total5MinuteQuests", 13},
        {"pellowickBuried", 11},
        {"highestMercenaryLevelEver", 10},
        {"rarestMercenaryEver", 3},
        {"mercenaryCount", 12},
        {"numberOfTranscensions", 14},
        {"transcendentHighestFinishedZone", 14},
        {"ancientSoulsTotal", 14},
    };
    return icons;
}

AchievementGroup::AchievementGroup(UserData& userData, std::string groupId, AchievementScreen& screen)
    : _userData(userData), _groupId(std::move(groupId)), _achievementScreen(screen) {
    setup();
}

void AchievementGroup::setup() {
    _display->setName("achievementGroup_" + _groupId);
    _bg = _display->addChild(atlasImage("hero_entry_bg"));

    // One line above the stars, clear of the button and the progress.
    _description = addRowText(*_display, {100, 20, 330, 32}, 17, DESCRIPTION_COLOR);
    _description->setName("description");
    _progressBG = _display->addChild(centredImage("life_bar_bg", {515, 52}));
    _progressBar = _display->addChild(atlasImage("life_bar_green", {438, 42}));
    _progress = addLightText(*_display, {434, 37, 160, 30}, 15);  // centred on the bar
    _progress->setName("progress");

    // Lies over the progress bar, at almost the same centre, so the two must not be visible
    // together; `showCurrent` picks one.
    _actionButton = _display->add<Sprite>();
    _actionButton->setName("claimButton");
    _actionButton->addChild(centredImage("short_button"));
    // The button's image is centred on its origin, hence a box that runs from -60 to 60.
    _actionText = addLabel(*_actionButton, {-60, -20, 120, 35}, 20);
    GpuTextManager::setText(_actionText, _("CLAIM"));
    _actionButton->setPosition(515, 50);
    GpuUIFunctionalityProvider::provideBasicButton(
        _actionButton, [this] { onCollect(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);

    // The box is given by its centre, (495, 99), and so spans x 427.5 to 562.5. Right alignment
    // keeps the text beside the ruby at 580, however long the amount.
    _rewardText = addLightText(*_display, {495 - 135 / 2.0, 99 - 35 / 2.0, 135, 35}, 17, HAlign::Right);
    _rewardText->setName("reward");
    _rubyIcon = _display->addChild(centredImage("rubyIcon", {580, 94}));
    _rubyIcon->setScale(0.6);
    _rubyIcon->setTouchable(false);
}

void AchievementGroup::addAchievement(std::shared_ptr<Achievement> achievement) {
    // The icon comes with the first achievement, so later ones add no second copy.
    if (_achievements.empty()) {
        const auto icon = groupIcons().find(_groupId);
        if (icon != groupIcons().end())
            _icon = _display->addChild(atlasImage(numberedFrame("achievement_group", icon->second), {25, 32}));
    }
    _achievements.push_back(std::move(achievement));
}

void AchievementGroup::sort() {
    // Equal thresholds keep the order in which they were added.
    std::ranges::stable_sort(_achievements, {}, [](const auto& achievement) { return achievement->threshold(); });
}

void AchievementGroup::updateCompletion() {
    GpuTextManager::setText(_description, _("Complete!"));
    GpuTextManager::setText(_progress, "");
    for (const NodePtr& part :
         std::initializer_list<NodePtr>{_actionButton, _progress, _progressBar, _progressBG, _rubyIcon, _rewardText})
        part->setVisible(false);
    // The old stars are still children of the display: clearing the list alone would drop the
    // handles and leave the images under the new ones.
    for (const ImagePtr& star : _stars)
        star->dispose();
    _stars.clear();

    std::size_t collected = 0;
    _currentAchievement = nullptr;
    for (const auto& achievement : _achievements) {
        // Open means either not earned or earned with its reward still waiting. With thresholds
        // 10, 50 and 100, the first collected and the second waiting, this stops at 50 with one
        // star filled. If nothing is open, the row keeps its finished look.
        if (!_userData.hasAchievement(achievement->id) || _userData.isAchievementRewardAvailable(achievement->id)) {
            _currentAchievement = achievement;
            break;
        }
        ++collected;
    }

    for (std::size_t i = 0; i < _achievements.size(); ++i) {
        const ImagePtr star = _display->addChild(atlasImage(i < collected ? "star" : "non_star"));
        star->setName(i < collected ? "star" : "emptyStar");
        star->setTouchable(false);
        // Stars wrap after fourteen: index 13 ends the first line, and index 14 starts the second
        // at x 100, y 74. The offset is cut to whole pixels, so for a star 16.5 wide, column 3
        // gives 55.5, cut to 55, and x 155.
        const double column = static_cast<double>(i % STARS_PER_LINE);
        const double line = std::floor(static_cast<double>(i) / STARS_PER_LINE);
        star->setPosition(FIRST_STAR.x + std::trunc(column * (star->width() + STAR_GAP)),
                          FIRST_STAR.y + STAR_LINE_HEIGHT * line);
        _stars.push_back(star);
    }
    if (_currentAchievement) showCurrent();
}

void AchievementGroup::showCurrent() {
    const Achievement& current = *_currentAchievement;
    const double value = _userData.numberField(_groupId);
    const double target = current.threshold();
    GpuTextManager::setText(_description, current.getProcessedDescription());
    GpuTextManager::setText(_progress, shortenNumber(value) + "/" + shortenNumber(target));
    // A target of zero or less counts as reached. A value of 30 against 120 fills a quarter of the
    // bar, and anything past the target stops at full.
    const double ratio = target > 0 ? value / target : 1;
    // The check for NaN comes first because clamping would let it through; infinity divided by
    // infinity gives one, and the bar is then empty.
    _progressBar->setScaleX(std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0, 1.0));
    // The trailing space keeps the right-aligned text off the ruby.
    GpuTextManager::setText(_rewardText, _("Reward: %sx", numberToText(current.premiumCurrency())) + " ");

    const bool isWaiting = _userData.isAchievementRewardAvailable(current.id);
    _actionButton->setVisible(isWaiting);
    // Full size again, in case a press effect was still shrinking or growing the button when a
    // claim hid it.
    _actionButton->setScale(1);
    for (const NodePtr& part : std::initializer_list<NodePtr>{_progress, _progressBar, _progressBG})
        part->setVisible(!isWaiting);
    _rewardText->setVisible(true);
    _rubyIcon->setVisible(true);
}

void AchievementGroup::onCollect() {
    // Asks the record again, so a second tap on a reward already collected pays nothing and plays
    // no effect.
    if (!_currentAchievement || !_userData.isAchievementRewardAvailable(_currentAchievement->id)) return;
    const int id = _currentAchievement->id;
    const double amount = _currentAchievement->premiumCurrency();

    SkarvinUIManager& uiManager = _achievementScreen.uiManager();
    // The rubies fly from the tap to a point 10 right of and 10 below the corner of the header's
    // icon.
    const Point tap = Stage::instance().pointerPosition();
    const Rect headerIcon = _achievementScreen.rubyIcon()->globalBounds();
    uiManager.gpuUI().showCurrencyGain(
        {.icon = "rubyIcon", .count = amount, .from = tap, .to = {headerIcon.x + 10, headerIcon.y + 10}});
    uiManager.battleUI().transientEffects().showGeneralMessage(
        {.position = tap,
         .text = _n("+%s Voskite", "+%s Voskites", roundedCount(amount)),
         .color = 0xFFFFFF,
         .whileCovered = true});
    SkarvinSoundManager::instance().playSoundEffectById(COLLECT_SOUND);
    // Must precede `updateCompletion`, which asks the record what is still waiting and would
    // otherwise choose this achievement again.
    _userData.collectAchievementReward(id);

    _currentAchievement = nullptr;
    updateCompletion();
    _achievementScreen.updateRubies();
    _achievementScreen.updateTotal();
}

// Takes the scroll offset of the list and hides the row once it is wholly outside the band. For a
// row 80 high on a screen 800 high, that means a y below 20 or above 835; a row that only touches
// an edge stays visible.
void AchievementGroup::update(double contentY) {
    const double y = contentY + _display->y();
    const bool isNear = !(y < CULL_TOP - rowHeight() || y > screenHeight() + CULL_BOTTOM_MARGIN);
    // Written only on a change, since this may run often while the list scrolls.
    if (_display->visible() != isNear) _display->setVisible(isNear);
}

void AchievementGroup::dispose() {
    // The button's action refers to this object, so it is taken off while the button still exists,
    // before the base class disposes of the row.
    GpuUIFunctionalityProvider::disableBasicButton(_actionButton);
    _stars.clear();
    GpuUIObject::dispose();
}

}  // namespace ostrevan
