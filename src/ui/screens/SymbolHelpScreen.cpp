#include "ui/screens/SymbolHelpScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <array>
#include <utility>

namespace ostrevan {

namespace {

constexpr double HEADER_ZONE = 79;
constexpr double ROW_SPACING = 125;
constexpr double ROW_X = 18;
constexpr double LEGEND_X = 25;
constexpr double LEGEND_GAP = 75;
constexpr Point CLOSE_BUTTON{576, 38};
constexpr double BELOW_TOP_BAR = 85;
constexpr double SCROLL_MARGIN = 150;
constexpr double TALL_ROW = 1.4;

struct Suffix {
    const char* letter;
    const char* name;
};

// The letters of the number formatter, in its order: the k-th stands for 1000 to the power k.
constexpr std::array<Suffix, 21> SUFFIXES{{
    {"K", "Thousand"},     {"M", "Million"},         {"B", "Billion"},           {"T", "Trillion"},
    {"q", "Quadrillion"},  {"Q", "Quintillion"},     {"s", "Sextillion"},        {"S", "Septillion"},
    {"O", "Octillion"},    {"N", "Nonillion"},       {"d", "Decillion"},         {"U", "Undecillion"},
    {"D", "Duodecillion"}, {"!", "Tredecillion"},    {"@", "Quattuordecillion"}, {"#", "Quindecillion"},
    {"$", "Sexdecillion"}, {"%", "Septendecillion"}, {"^", "Octodecillion"},     {"&", "Novemdecillion"},
    {"*", "Vigintillion"},
}};

/// The piece is the catalogue's key, so it is looked up as it stands and never filled.
std::string translatePiece(const std::string& piece) {
    return lookUpTranslation(withTapWords(piece));
}

}  // namespace

std::string SymbolHelpScreen::legendText() {
    std::string legend = translatePiece("Legend of Large Numbers\n");
    std::string previous;
    for (const Suffix& suffix : SUFFIXES) {
        legend += translatePiece(std::string("1") + suffix.letter + " \t= \t1,000" + previous + " \t= \tOne " +
                                 suffix.name + "\n");
        previous = suffix.letter;
    }
    return legend + translatePiece("A lot \t> \t1,000* \t< \tA lot");
}

SymbolHelpScreen::SymbolHelpScreen(UserData& userData, SkarvinUIManager& uiManager, bool reopenOptions)
    : _userData(userData), _uiManager(uiManager), _reopenOptions(reopenOptions) {
    setup();
}

void SymbolHelpScreen::setup() {
    _display->setName("symbolHelp");
    GpuEffectsManager& effects = _uiManager.battleManager().gpuEffects();
    effects.goldGainEnabled = effects.hitEffectEnabled = effects.damageEnabled = false;

    _bg = _display->addChild(atlasImage("panel_bg"));
    _bg->setSize(SCREEN_WIDTH, screenHeight() - BELOW_TOP_BAR);
    _scrollBg = _display->addChild(atlasImage("scroll_bg", {10, HEADER_ZONE}));
    _scrollBg->setSize(620, screenHeight() - HEADER_ZONE - BELOW_TOP_BAR - 10);
    _scrollBg->setTouchable(false);
    createDefaultCloseButton()->setPosition(CLOSE_BUTTON.x, CLOSE_BUTTON.y);
    _clipper = _display->add<Sprite>();
    _clipper->setClipRect(Rect{0, HEADER_ZONE, SCREEN_WIDTH, screenHeight() - HEADER_ZONE});
    _scrollContent = _clipper->add<Sprite>();
    _scrollContent->setName("symbolRows");

    createEntries();
    createLegend();
    setupScroller();
    _display->setY(BELOW_TOP_BAR);
}

void SymbolHelpScreen::createEntries() {
    addEntry("hud_button0006", _("Drell, the coin of the realm. Monsters drop it when they fall; spend it to hire and "
                                 "level up your adventurers."));
    addEntry("hud_button0008", _("Click damage: what every click on a monster deals. Levelling up Brannoc, your "
                                 "first adventurer, raises it."));
    addEntry("hud_button0009", _("DPS, damage per second: what your adventurers deal every second all by "
                                 "themselves, even while you are away."));
    if (_userData.shouldShowHeroSouls())
        addEntry("hud_button0007",
                 _("Tessarins: Grimmark bosses leave them behind, and you receive them when you buy the Transcend "
                   "upgrade from the adventurer Solvarra.") +
                     "\n\n" + _("Each Tessarin adds +10% to all of your damage."),
                 TALL_ROW);
}

void SymbolHelpScreen::addEntry(std::string_view iconName, const std::string& text, double bgScale) {
    auto entry = std::make_unique<SymbolEntry>(iconName, text, bgScale);
    entry->setX(ROW_X);
    entry->setY(HEADER_ZONE + static_cast<double>(_entries.size()) * ROW_SPACING);
    _scrollContent->addChild(entry->display());
    _entries.push_back(std::move(entry));
}

void SymbolHelpScreen::createLegend() {
    const double y = HEADER_ZONE + static_cast<double>(_entries.size()) * ROW_SPACING + LEGEND_GAP;
    _legend = GpuTextManager::createTextField(LEGEND_X, y, 500, 600, 17, 0xFFFFFF, HAlign::Left, _scrollContent.get());
    _legend->setName("legend");
    GpuTextManager::setText(_legend, legendText());
    _legend->setTouchable(true);
}

void SymbolHelpScreen::setupScroller() {
    _scroll.importProp({.boundWidth = SCREEN_WIDTH,
                        .boundHeight = screenHeight() - SCROLL_MARGIN,
                        .orientation = Scroller::Orientation::Vertical});
    _scroll.setContent(_scrollContent);
    _scroll.setGpuTouch(_scrollContent);
}

void SymbolHelpScreen::dispose() {
    if (std::exchange(_disposed, true)) return;
    GpuPopup::dispose();
    for (const auto& entry : _entries)
        entry->dispose();
    _scroll.dispose();

    GpuUI& hud = _uiManager.gpuUI();
    if (!hud.getPopup("items")) {
        GpuEffectsManager& effects = _uiManager.battleManager().gpuEffects();
        effects.goldGainEnabled = effects.hitEffectEnabled = effects.damageEnabled = true;
    }
    if (_reopenOptions) _uiManager.popupManager().showOptions();
}

}  // namespace ostrevan
