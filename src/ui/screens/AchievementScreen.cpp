/*
 * Builds the achievements list in two steps: the constructor shows the background and title at
 * once, and a call delayed by BUILD_DELAY adds the rest. buildContent gathers the static
 * achievements into one AchievementGroup per counter, stacks the rows in a clipped sprite and
 * hands that sprite to the scroller. A second timed call passes the scrolled position to the rows,
 * so that those far from view can hide. Both calls capture this, so dispose cancels them before it
 * takes anything apart. The record is checked for achievements when the screen opens and again
 * when it closes.
 */
#include "ui/screens/AchievementScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/embed/FontEmbeds.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/Achievement.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/widgets/Labels.h"

#include <algorithm>
#include <utility>

namespace ostrevan {

namespace {

constexpr double HEADER_ZONE = 160;
// Row n sits at 160 + 117n, so the third row (n = 2) starts at 394.
constexpr double ROW_SPACING = 117;
constexpr Rect LIST_WINDOW{0, HEADER_ZONE, 640, 1000};
constexpr double BUILD_DELAY = 0.01;
constexpr double CULL_SECONDS = 0.05;
// At the end of the list its last row rests this far above the bottom of the stage.
constexpr double BOTTOM_MARGIN = 10;

}  // namespace

AchievementScreen::AchievementScreen(UserData& userData, SkarvinUIManager& uiManager)
    : _userData(userData), _uiManager(uiManager) {
    // This may run before buildContent has made _scrollContent; cullRows returns early until then.
    _updateDC = GpuUtils::attachDelayedCall([this] { cullRows(); }, &_uiManager.juggler(), CULL_SECONDS, 0);

    _userData.checkAchievements();
    _display->setName("achievementScreen");
    _bg = _display->addChild(atlasImage("panel_bg"));
    _bg->setSize(SCREEN_WIDTH, screenHeight());
    _header = addLabel(*_display, {25, 14, 300, 50}, 29, HAlign::Left);
    GpuTextManager::setText(_header, _("Achievements"));

    _build = _uiManager.juggler().delayCall([this] { buildContent(); }, BUILD_DELAY);
}

void AchievementScreen::buildContent() {
    _scrollBg = _display->addChild(atlasImage("scroll_bg", {10, HEADER_ZONE}));
    _scrollBg->setSize(620, screenHeight() - HEADER_ZONE);  // down to the screen's foot, where the rows end
    _scrollBg->setTouchable(false);
    createDefaultCloseButton();
    _totalCount = addLightText(*_display, {25, 63, 300, 40}, 20, HAlign::Left);
    _totalCount->setName("completedCount");

    _clipper = _display->add<Sprite>();
    _clipper->setClipRect(LIST_WINDOW);
    _scrollContent = _clipper->add<Sprite>();
    _scrollContent->setName("achievementRows");

    _rubyIcon = atlasImage("rubyIcon", {286, 105});
    // Index 1 slips the icon beneath what was added before it, such as the scroll background.
    _display->addChildAt(_rubyIcon, 1);
    _rubyIcon->setScale(0.8);
    _rubyIcon->setTouchable(false);
    _rubyCount = GpuTextManager::createTextField(324, 105, 100, 50, 24, 0xFFFFFF, HAlign::Left, _display.get());
    _rubyCount->setFont(FontEmbeds::PLAIN_FONT);
    _rubyCount->setName("rubyCount");

    for (const auto& achievement : StaticDataWrapper::instance().getAchievements()) {
        const std::string& counter = achievement->checkFunction();
        auto group = std::ranges::find(_achievementGroups, counter, &AchievementGroup::groupId);
        if (group == _achievementGroups.end()) {
            auto row = std::make_unique<AchievementGroup>(_userData, counter, *this);
            // Centred, cut to whole units and moved 6 to the right: a row 101 narrower than the
            // screen lands at 50 + 6 = 56.
            row->setX(static_cast<int>((SCREEN_WIDTH - row->width()) / 2) + 6);
            // The size is read before the push_back below, so it is the index of the new row: 0
            // gives 160, 1 gives 277.
            row->setY(HEADER_ZONE + static_cast<double>(_achievementGroups.size()) * ROW_SPACING);
            _scrollContent->addChild(row->display());
            _achievementGroups.push_back(std::move(row));
            // push_back may move the vector's storage, which makes the old iterator invalid, so it
            // is taken anew.
            group = std::prev(_achievementGroups.end());
        }
        (*group)->addAchievement(achievement);
    }

    _scroll.importProp({.boundWidth = SCREEN_WIDTH,
                        .boundHeight = screenHeight() - BOTTOM_MARGIN,  // the rows count from the screen's top
                        .orientation = Scroller::Orientation::Vertical});
    _scroll.setContent(_scrollContent);
    _scroll.setGpuTouch(_scrollContent);

    // Only now, since the rows need their full set of achievements before they are sorted and one
    // is picked.
    updateCompletion();
    updateRubies();
    updateTotal();
    // Floaters stay off while the list is up; dispose turns them on again.
    _uiManager.battleManager().gpuEffects().showFloaters(false);
}

void AchievementScreen::updateCompletion() {
    for (const auto& group : _achievementGroups) {
        group->sort();
        group->updateCompletion();
    }
}

void AchievementScreen::updateRubies() {
    // Grouped as the shop shows the same balance.
    GpuTextManager::setText(_rubyCount, shortenNumber(_userData.rubies));
}

// Counts the static achievements whose id is in the record and marked true, so a record entry
// without a static achievement adds nothing. With three achievements and the record {a: true, b:
// false} the label reads 1/3; with no record map it reads 0/3.
void AchievementScreen::updateTotal() {
    const auto& all = _userData.getStaticAchievements();
    const auto claimed = std::ranges::count_if(all, [&](const auto& achievement) {
        const auto& collected = _userData.collectedAchievements;
        if (!collected) return false;
        const auto entry = collected->find(achievement->id);
        return entry != collected->end() && entry->second;
    });
    GpuTextManager::setText(_totalCount, _("Completed: %s/%s", claimed, all.size()));
}

void AchievementScreen::cullRows() {
    if (!_scrollContent) return;
    for (const auto& group : _achievementGroups)
        group->update(_scrollContent->y());
}

void AchievementScreen::dispose() {
    // exchange hands back the old value, so a second call stops here and the closing steps run
    // once.
    if (std::exchange(_disposed, true)) return;
    _build.cancel();
    _updateDC.cancel();
    GpuPopup::dispose();
    for (const auto& group : _achievementGroups)
        group->dispose();
    _achievementGroups.clear();
    _scroll.dispose();

    _userData.checkAchievements();
    GpuUI& hud = _uiManager.gpuUI();
    hud.checkAchievements();
    _uiManager.battleManager().gpuEffects().showFloaters(true);
}

}  // namespace ostrevan
