#pragma once

#include "platform/runtime/Handles.h"
#include "ui/clans/ClanSubScreen.h"

#include <map>
#include <memory>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanMemberEntry;
class ClanScrollbarWrapper;

/// The members of the player's guild, best highest zone first, the player's own row in gold. The master may kick any
/// other member from here.
class ClanMembersScreen : public ClanSubScreen {
public:
    explicit ClanMembersScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void onKickClicked(ClanMemberEntry& entry);
    void kick(const std::string& uid);
    void onKicked(const std::string& uid);
    void backToMainScreen();

    GuildInfoPtr _guildInfo;
    std::shared_ptr<const std::map<std::string, GuildMember>> _membersInGuild;
    std::vector<std::shared_ptr<ClanMemberEntry>> _entries;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::shared_ptr<ClanHeader> _header;
    Connections _entryListeners;
    bool _doUpdateMainScreenDisbandButton = false;
    ClanRequest _request;
    /// Gone with the screen, so that an answer to the kick question asked by a closed screen is not heard.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The titles "Member" and "Highest Zone" above a clan list of players, over columns of `columnWidth` that start at
/// `nameX` and `zoneX` of the screen.
void addPlayerListTitles(Sprite& holder, double y, double nameX, double zoneX, double columnWidth);

}  // namespace ostrevan
