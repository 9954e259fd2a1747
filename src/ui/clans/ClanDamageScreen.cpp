/*
 * Shows raid damage as a scrolling list of member rows with a total above it. addDamageBoard()
 * places an empty board and fillDamageList() puts the rows and the total into it; both are free
 * functions, so a screen with a different foot can use them too. ClanDamageScreen places its board
 * in the constructor and fills it in build() from the map it was given.
 */
#include "ui/clans/ClanDamageScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "platform/scene/text/Markup.h"
#include "ui/clans/ClanRaidEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

constexpr double TOTAL_Y = 80;
constexpr double LIST_TOP = 140;
constexpr double BOTTOM_MARGIN = 20;

}  // namespace

DamageBoard addDamageBoard(const SpritePtr& display, double footHeight) {
    DamageBoard board;
    board.total = display->addChild(clanText(26, 600, 50));
    board.total->setName("totalDamage");
    board.total->setX((SCREEN_WIDTH - 600) / 2);
    board.total->setY(TOTAL_Y);
    // The foot height is taken off the list's height, not its top: a foot of 20 gives a list of
    // screenHeight() - 160.
    board.list = std::make_unique<ClanScrollbarWrapper>(
        display, ClanListArea{.y = LIST_TOP, .width = 620, .height = screenHeight() - LIST_TOP - footHeight});
    board.list->init();
    return board;
}

void fillDamageList(ClanScrollbarWrapper& list, const Json& damages, const ClanScreen& host, GpuVectorText& total,
                    std::vector<std::shared_ptr<ClanRaidEntry>>& rows) {
    // A null value is not an object, so build() can pass Json() for a missing map and end here.
    if (!damages.is_object() || damages.empty()) return;
    const auto& members = host.guildManager().membersInGuild();
    const std::string& player = host.userData().uniqueId;
    for (const MemberDamage& member : memberDamages(damages, members.get())) {
        auto row = std::make_shared<ClanRaidEntry>(member.nickname, shortenNumber(BigNumber(member.damage)),
                                                   member.uid == player);
        // The row count is read before the row is added, so the first row stands at 0 and the
        // third at 2 * ROW_HEIGHT.
        row->setY(static_cast<double>(rows.size()) * ClanScrollbarWrapper::ROW_HEIGHT);
        list.addToScrollContent(row->display());
        rows.push_back(std::move(row));
    }
    total.setText(_("Total Damage: %s", escapeMarkup(shortenNumber(totalDamage(damages)))));
}

ClanDamageScreen::ClanDamageScreen(ClanScreen& host, std::shared_ptr<const Json> damages)
    : ClanSubScreen(host), _damages(std::move(damages)) {
    addCloseButton();
    _header = host.getHeader(_("Today's Raid"));
    _display->addChild(_header->display());
    auto [list, total] = addDamageBoard(_display, BOTTOM_MARGIN);
    _list = std::move(list);
    _totalText = std::move(total);
}

void ClanDamageScreen::build() {
    fillDamageList(*_list, _damages ? *_damages : Json(), _clanScreen, *_totalText, _entries);
}

void ClanDamageScreen::dispose() {
    if (_list) _list->dispose();
    _entries.clear();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
