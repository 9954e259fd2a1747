#include "ui/clans/ClanMemberEntry.h"

#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "platform/runtime/NumberText.h"
#include "ui/clans/ClanWidgets.h"

#include <algorithm>

namespace ostrevan {

namespace {

// The row's frame is 604 wide with a clear strip above; it lies centred in the 620-wide list.
constexpr double ROW_X = 8;
constexpr double TEXT_Y = 42;
/// The name's column begins right of the kick button, which stands on the row's corner, and ends at the zone's.
constexpr double NAME_X = 50;
constexpr double ZONE_X = 320;

}  // namespace

ClanMemberEntry::ClanMemberEntry(const GuildMember& member, bool isPlayer, bool hasBoot)
    : _member(member),
      _background(_display->addChild(atlasImage(isPlayer ? "hero_entry_gold_bg" : "hero_entry_bg", {ROW_X, 0}))) {
    _display->setName("memberRow");
    // Dark ink on the paper row, as in the game's other lists.
    _name = _display->addChild(clanText(24, static_cast<int>(ZONE_X - NAME_X), 50, GpuTextManager::TEXT_COLOR_REGULAR,
                                        GpuTextManager::SYSTEM_FONT));
    _name->setFilters(std::nullopt);
    _name->field().setVAlign(VAlign::Center);
    _name->setLiteralText(member.nickname);
    _name->setName("nickname");
    _name->autoSizeFont();
    _name->setX(NAME_X);
    _name->setY(TEXT_Y);

    _zone = _display->addChild(clanText(24, 280, 50, GpuTextManager::TEXT_COLOR_BOLD));
    _zone->setFilters(std::nullopt);
    _zone->field().setVAlign(VAlign::Center);
    GpuTextManager::setText(_zone, numberToText(member.highestZone));
    _zone->setX(ZONE_X);
    _zone->setY(TEXT_Y);

    if (hasBoot) {
        // Its left edge on the list window's, which a centre further left would cut.
        _kickButton = _display->addChild(centredImage("close_button", {25, 36}));
        _kickButton->setWidth(50);
        _kickButton->setHeight(50);
        _kickButton->setName("kickButton");
        GpuUIFunctionalityProvider::provideBasicButton(
            _kickButton, [this] { kickClicked.emit(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
    }
}

void sortByHighestZone(std::vector<GuildMember>& members) {
    std::ranges::stable_sort(members,
                             [](const GuildMember& a, const GuildMember& b) { return a.highestZone > b.highestZone; });
}

}  // namespace ostrevan
