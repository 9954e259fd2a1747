/*
 * Lays out ten titan portraits in a scrolling grid, three to a row, each with a label below it.
 * The constructor makes the header and the empty list; build() adds the portraits in one pass and
 * the labels in a second, placing each label from its portrait. Both passes run over the same ids,
 * so id - FIRST_TITAN_ID finds the portrait that belongs to a label.
 */
#include "ui/clans/ClanHuntLogScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "platform/scene/text/Markup.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"

namespace ostrevan {

namespace {

constexpr double LIST_TOP = 90;
constexpr double BOTTOM_MARGIN = 20;
constexpr int COLUMNS = 3;
// The column centres fall at 100, 310 and 520. Labels 200 wide then run from 0 to 620, the list's
// full width, with gaps of 10 between them.
constexpr Point FIRST_CENTRE{100, 100};
constexpr double COLUMN_STEP = 210;
constexpr double ROW_STEP = 230;
constexpr double LABEL_GAP = 15;
// As wide as a column, so that a long name shrinks rather than running into its neighbours or off the list.
constexpr int LABEL_WIDTH = 200;
constexpr int LABEL_HEIGHT = 50;
constexpr std::uint32_t SILHOUETTE = 0x000000;
/// Keeps a portrait and its two lines of label within one row of the grid.
constexpr double PORTRAIT_SCALE = 0.9;

}  // namespace

ClanHuntLogScreen::ClanHuntLogScreen(ClanScreen& host) : ClanSubScreen(host) {
    addCloseButton();
    _header = host.getHeader(_("Hunt Log"));
    _display->addChild(_header->display());
    _list = std::make_unique<ClanScrollbarWrapper>(
        _display, ClanListArea{.y = LIST_TOP, .width = 620, .height = screenHeight() - LIST_TOP - BOTTOM_MARGIN});
    _list->content()->setName("huntLog");
    _list->init();
}

void ClanHuntLogScreen::build() {
    const UserData& user = _clanScreen.userData();
    std::vector<Point> centres;
    for (int id = FIRST_TITAN_ID; id <= LAST_TITAN_ID; ++id) {
        const int index = id - FIRST_TITAN_ID;
        // Id 122 has index 4, so it stands in column 1 of row 1, at (310, 330). The row is divided
        // as an integer before the cast; a cast inside the division would give fractional rows.
        const Point centre{FIRST_CENTRE.x + COLUMN_STEP * (index % COLUMNS),
                           FIRST_CENTRE.y + ROW_STEP * static_cast<double>(index / COLUMNS)};
        ImagePtr portrait = centredImage(Monster(id).mobileAsset(), centre, TITAN_PORTRAIT_ATLAS);
        portrait->setName("titanPortrait");
        portrait->setTouchable(false);
        portrait->setScaleX(PORTRAIT_SCALE);
        portrait->setScaleY(PORTRAIT_SCALE);
        // A level of 0 means never defeated. The black tint leaves just the portrait's outline to
        // see.
        if (user.getDefeatedTitan(id) == 0) portrait->setColor(SILHOUETTE);
        _list->addToScrollContent(portrait);
        _titanPortraits.push_back(std::move(portrait));
        centres.push_back(centre);
    }
    for (int id = FIRST_TITAN_ID; id <= LAST_TITAN_ID; ++id) {
        const ImagePtr& portrait = _titanPortraits[static_cast<std::size_t>(id - FIRST_TITAN_ID)];
        const int level = user.getDefeatedTitan(id);
        GpuVectorTextPtr label = clanText(18, LABEL_WIDTH, LABEL_HEIGHT);
        label->setStandardFilter();
        label->setName("titanLabel");
        // An unbeaten titan gives away neither name nor level. The name is escaped so that none of
        // its characters are read as markup.
        GpuTextManager::setText(label, level == 0 ? std::string("???")
                                                  : escapeMarkup(Monster(id).name()) + "\n" + _("Lvl %s", level));
        label->autoSizeFont();
        // The portrait's position is its centre, so half the label's width is taken off to centre
        // the label under it.
        label->setX(portrait->x() - LABEL_WIDTH / 2.0);
        // With a portrait height() of 200 the label starts 200 * 0.9 / 2 + 15 = 105 below the
        // centre.
        label->setY(portrait->y() + portrait->height() * PORTRAIT_SCALE / 2 + LABEL_GAP);
        _list->addToScrollContent(label);
        _titanLabels.push_back(std::move(label));
    }
}

void ClanHuntLogScreen::dispose() {
    if (_list) _list->dispose();
    _titanPortraits.clear();
    _titanLabels.clear();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
