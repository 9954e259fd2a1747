/*
 * Builds a popup with a scrolling list: a row for each symbol, then a table of the number
 * suffixes. Everything is laid out in the popup's own coordinates, and the whole is moved below
 * the top bar at the end, which is why heights subtract that offset. The rows must exist before
 * the legend, whose place follows from their number, and the clip rectangle before the scroller,
 * which reads it. Opening the popup switches three battle effects off, and dispose decides whether
 * they come back.
 */
#include "ui/screens/SymbolHelpScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "platform/runtime/Text.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ostrevan {

namespace {

constexpr double HEADER_ZONE = 79;
constexpr double ROW_SPACING = 125;
constexpr double ROW_X = 18;
constexpr double LEGEND_X = 25;
constexpr double LEGEND_GAP = 75;
constexpr double LEGEND_WIDTH = 500;
constexpr int LEGEND_SIZE = 17;
constexpr double LEGEND_COLUMN_GAP = 14;
constexpr Point CLOSE_BUTTON{576, 38};
constexpr double BELOW_TOP_BAR = 85;
/// Between the list's background and the screen's bottom.
constexpr double BOTTOM_MARGIN = 10;
// Stretches a row's background for a longer text. The row spacing does not grow with it; the row
// that uses it is the last, with the legend's gap below.
constexpr double TALL_ROW = 1.4;

// One line for each letter of the number formatter, in its order: the k-th stands for 1000 to the power k. Each
// line is the catalogue's key as it stands.
constexpr std::array<const char*, 21> SUFFIX_LINES{
    N_("1K \t= \t1,000 \t= \tOne Thousand\n"),           N_("1M \t= \t1,000K \t= \tOne Million\n"),
    N_("1B \t= \t1,000M \t= \tOne Billion\n"),           N_("1T \t= \t1,000B \t= \tOne Trillion\n"),
    N_("1q \t= \t1,000T \t= \tOne Quadrillion\n"),       N_("1Q \t= \t1,000q \t= \tOne Quintillion\n"),
    N_("1s \t= \t1,000Q \t= \tOne Sextillion\n"),        N_("1S \t= \t1,000s \t= \tOne Septillion\n"),
    N_("1O \t= \t1,000S \t= \tOne Octillion\n"),         N_("1N \t= \t1,000O \t= \tOne Nonillion\n"),
    N_("1d \t= \t1,000N \t= \tOne Decillion\n"),         N_("1U \t= \t1,000d \t= \tOne Undecillion\n"),
    N_("1D \t= \t1,000U \t= \tOne Duodecillion\n"),      N_("1! \t= \t1,000D \t= \tOne Tredecillion\n"),
    N_("1@ \t= \t1,000! \t= \tOne Quattuordecillion\n"), N_("1# \t= \t1,000@ \t= \tOne Quindecillion\n"),
    N_("1$ \t= \t1,000# \t= \tOne Sexdecillion\n"),      N_("1% \t= \t1,000$ \t= \tOne Septendecillion\n"),
    N_("1^ \t= \t1,000% \t= \tOne Octodecillion\n"),     N_("1& \t= \t1,000^ \t= \tOne Novemdecillion\n"),
    N_("1* \t= \t1,000& \t= \tOne Vigintillion\n"),
};

/// The piece is the catalogue's key, so it is looked up as it stands and never filled.
std::string translatePiece(const std::string& piece) {
    // The legend has a line for "1%", whose percent sign a filling step could take for a
    // placeholder.
    return lookUpTranslation(withTapWords(piece));
}

}  // namespace

std::string SymbolHelpScreen::legendText() {
    std::string legend = translatePiece(N_("Legend of Large Numbers\n"));
    for (const char* line : SUFFIX_LINES)
        legend += translatePiece(line);
    // This last piece ends without a line break, so the English legend splits into 23 lines: the
    // heading, 21 suffixes and this one.
    return legend + translatePiece(N_("A lot \t> \t1,000* \t< \tA lot"));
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
    // On a screen 960 high the panel is 875 high and this one 786: it runs from 79 to 865 and
    // leaves 10 above the panel's foot.
    _scrollBg->setSize(620, screenHeight() - HEADER_ZONE - BELOW_TOP_BAR - BOTTOM_MARGIN);
    _scrollBg->setTouchable(false);
    createDefaultCloseButton()->setPosition(CLOSE_BUTTON.x, CLOSE_BUTTON.y);
    _clipper = _display->add<Sprite>();
    // Rows that scroll up are cut off at the header's lower edge instead of running over the close
    // button.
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
    // Only a player who already knows of Tessarins gets this row. With it the legend starts at
    // 654, without it at 529.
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
    // The number of rows stored so far sets the place: 79, 204, 329, then 454. The entry is
    // therefore stored only after its place is worked out.
    entry->setY(HEADER_ZONE + static_cast<double>(_entries.size()) * ROW_SPACING);
    _scrollContent->addChild(entry->display());
    _entries.push_back(std::move(entry));
}

void SymbolHelpScreen::createLegend() {
    const double y = HEADER_ZONE + static_cast<double>(_entries.size()) * ROW_SPACING + LEGEND_GAP;
    _legend = _scrollContent->add<Sprite>();
    _legend->setName("legend");
    _legend->setPosition(LEGEND_X, y);

    // Its first line heads it; the tabs of the others part their columns, which line up whatever the words' widths.
    const std::vector<std::string> lines = split(legendText(), '\n');
    std::vector<std::vector<std::string>> columns;
    std::size_t rows = 0;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (trim(lines[line]).empty()) continue;
        // The line for 1K gives five cells: "1K", "=", "1,000", "=" and "One Thousand", once
        // trimming has taken away the spaces beside the tabs.
        const std::vector<std::string> cells = split(lines[line], '\t');
        // A line with more cells than those before it opens new columns, each filled with one
        // empty cell for every row already read. Hence the row count is raised only after this.
        // Shorter lines are padded below, so all columns keep the same length and their rows stay
        // level.
        if (columns.size() < cells.size()) columns.resize(cells.size(), std::vector<std::string>(rows));
        ++rows;
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column].emplace_back(column < cells.size() ? trim(cells[column]) : "");
    }

    const auto addText = [this](double x, double top, const std::string& text) {
        const TextFieldPtr field = GpuTextManager::createTextField(x, top, LEGEND_WIDTH, 0, LEGEND_SIZE, 0xFFFFFF,
                                                                   HAlign::Left, _legend.get());
        field->setAutoSize(AutoSize::Both);
        GpuTextManager::setText(field, text);
        return field;
    };
    const double top = addText(0, 0, lines.front())->textHeight();
    double x = 0;
    for (const std::vector<std::string>& column : columns) {
        // Each column is a field of its own, and its measured width places the next: after a first
        // column 30 wide, the second starts at 44.
        const TextFieldPtr field = addText(x, top, join(column, "\n"));
        x += field->textWidth() + LEGEND_COLUMN_GAP;
    }
}

void SymbolHelpScreen::setupScroller() {
    _scroll.importProp({.boundWidth = SCREEN_WIDTH,
                        // The rows count from the popup's top: their end rests at the background's bottom
                        .boundHeight = screenHeight() - BELOW_TOP_BAR - BOTTOM_MARGIN,
                        .orientation = Scroller::Orientation::Vertical});
    _scroll.setContent(_scrollContent);
    // Anywhere on what the list shows, between the rows and the legend's letters too
    _scroll.setGpuTouch(_clipper, *_clipper->clipRect());
}

void SymbolHelpScreen::dispose() {
    // A second call must do nothing, or it could switch the effects on and open the options menu
    // again.
    if (std::exchange(_disposed, true)) return;
    GpuPopup::dispose();
    for (const auto& entry : _entries)
        entry->dispose();
    _scroll.dispose();

    GpuUI& hud = _uiManager.gpuUI();
    // While the items popup is open the effects stay off. Otherwise all three are switched on,
    // whatever they were before the help opened.
    if (!hud.getPopup("items")) {
        GpuEffectsManager& effects = _uiManager.battleManager().gpuEffects();
        effects.goldGainEnabled = effects.hitEffectEnabled = effects.damageEnabled = true;
    }
    // Comes last, so the options open once the help is taken down and the effects are settled.
    if (_reopenOptions) _uiManager.popupManager().showOptions();
}

}  // namespace ostrevan
