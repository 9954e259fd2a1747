#pragma once

#include "ui/clans/ClanGuildListScreen.h"

#include <map>
#include <memory>
#include <vector>

namespace ostrevan {

class ClanMemberEntry;

/// The members of the player's guild, best highest zone first, the player's own row in gold. The master may kick any
/// other member from here.
class ClanMembersScreen : public ClanGuildListScreen {
public:
    explicit ClanMembersScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void onKickClicked(ClanMemberEntry& entry);
    void kick(const std::string& uid);
    void onKicked(const std::string& uid);

    std::shared_ptr<const std::map<std::string, GuildMember>> _membersInGuild;
    std::vector<std::shared_ptr<ClanMemberEntry>> _entries;
    /// Gone with the screen, so that an answer to the kick question asked by a closed screen is not heard.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ostrevan
