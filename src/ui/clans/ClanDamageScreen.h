#pragma once

#include "framework/gpu/GpuVectorText.h"
#include "ui/clans/ClanSubScreen.h"

#include <memory>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanRaidEntry;
class ClanScrollbarWrapper;

/// The damage list and its total above it, where both raid boards place them.
struct DamageBoard {
    std::unique_ptr<ClanScrollbarWrapper> list;
    GpuVectorTextPtr total;
};
/// Adds the board to `display`, leaving `footHeight` under the list for what the screen shows there.
DamageBoard addDamageBoard(const SpritePtr& display, double footHeight);

/// Fills the list with a row for each current member in the damage map, highest damage first, and sets the total of
/// every damage in the map (former members' too). An empty map leaves the list empty and the total blank.
void fillDamageList(ClanScrollbarWrapper& list, const Json& damages, const ClanScreen& host, GpuVectorText& total,
                    std::vector<std::shared_ptr<ClanRaidEntry>>& rows);

/// Today's damage of each member, as the raid screen held it when it opened the board; it never refreshes.
class ClanDamageScreen : public ClanSubScreen {
public:
    /// A null map gives an empty board.
    ClanDamageScreen(ClanScreen& host, std::shared_ptr<const Json> damages);
    void dispose() override;

private:
    void build() override;

    std::shared_ptr<const Json> _damages;
    std::shared_ptr<ClanHeader> _header;
    GpuVectorTextPtr _totalText;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::vector<std::shared_ptr<ClanRaidEntry>> _entries;
};

}  // namespace ostrevan
