#include "layout/LayoutPlay.h"

#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <cstdlib>

namespace ostrevan {

namespace {

const LayoutRules& gameRules() {
    static const LayoutRules rules{.overlays = {{.node = "priceTag", .owner = "getMoreButton", .inside = true}},
                                   .bars = {"mainPanel"},
                                   .scrollingLists = {"achievementRows", "symbolRows"},
                                   .tooltipGrounds = {"pileContent"}};
    return rules;
}

}  // namespace

std::vector<LayoutCase> everyLayoutCase() {
    return {
        {Device::Android, "en"}, {Device::Desktop, "en"}, {Device::Android, "testlang"}, {Device::Desktop, "testlang"}};
}

std::string layoutCaseName(const LayoutCase& layoutCase) {
    return std::string(layoutCase.device == Device::Desktop ? "Stage853" : "Stage1136") + "_" + layoutCase.language;
}

LegibleStage::~LegibleStage() {
    EXPECT_GT(_textsChecked, 0) << "no text was checked";
}

void LegibleStage::speakFromNextLaunch() {
    _game.user().language = _case.language;
}

void LegibleStage::expectLegible(const std::string& moment) {
    const LayoutReport report = checkLayout(_game.stage(), gameRules());
    _textsChecked += report.textsChecked;
    const std::string where = moment + " (" + layoutCaseName(_case) + ")";
    EXPECT_GT(report.textsChecked, 0) << where << ": no text on the stage";
    for (const std::string& fault : report.faults)
        ADD_FAILURE() << where << ": " << fault;
    if (!report.faults.empty() || std::getenv("OSTREVAN_LAYOUT_SHOTS"))
        _game.saveShot("layout_" + moment + "_" + layoutCaseName(_case));
}

void LayoutPlay::launchInLanguage() {
    launch();
    if (std::string_view(GetParam().language) != "en") {
        _stage.speakFromNextLaunch();
        restart();
    }
    user().persistentVars->nextRatePromptTime = 1e15;  // the rate question would stand over the screens
    closeAll();
}

PopupManager& LayoutPlay::popups() {
    return ui().popupManager();
}

GpuUI& LayoutPlay::hud() {
    return ui().gpuUI();
}

void LayoutPlay::closeAll() {
    popups().clear();
    hud().clearPopups();
    advance(1000);
}

Point LayoutPlay::monster() {
    return centerOf(findNode("clicker"));
}

void LayoutPlay::tapMonsterUntil(const std::function<bool()>& done, int maxTaps) {
    const Point place = monster();
    for (int taps = 0; taps < maxTaps && !done(); ++taps) {
        tap(place);
        advance(200);
    }
    ASSERT_TRUE(done()) << "still not done after " << maxTaps << " taps";
}

void LayoutPlay::expectLegible(const std::vector<Moment>& moments) {
    for (const Moment& moment : moments) {
        moment.bringAbout();
        advance(moment.settleMs);
        expectLegible(moment.name);
        closeAll();
    }
}

}  // namespace ostrevan
