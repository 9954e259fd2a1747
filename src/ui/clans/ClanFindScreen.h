#pragma once

#include "ui/clans/ClanNameInput.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanMemberEntry;
class ClanScrollbarWrapper;
class GpuVectorText;

/// Asks the service for a guild to join, by name or at random.
class ClanFindScreen : public ClanSubScreen {
public:
    explicit ClanFindScreen(ClanScreen& host);
    void dispose() override;

    /// An empty name asks for a random guild.
    void sendSearchGuild(const std::string& name = "");

private:
    void build() override;
    void onSearch();

    std::shared_ptr<ClanHeader> _header;
    std::shared_ptr<GpuVectorText> _errorText;
    std::optional<ClanNameInput> _input;
    std::shared_ptr<ShortButton> _searchButton;
    std::shared_ptr<LongButton> _randomButton;
    Connection _foundClosed;
    ClanRequest _request;
};

/// The guild that a search found, with its members, and the request to join it.
class ClanFoundScreen : public ClanSubScreen {
public:
    /// `reply` is the accepted answer of the search, with a guild in it.
    ClanFoundScreen(ClanScreen& host, GuildInfoPtr reply);
    void dispose() override;

    void sendJoinRequest();

private:
    void build() override;
    void onJoin();

    GuildInfoPtr _foundGuildInfo;
    std::vector<GuildMember> _members;
    std::vector<std::shared_ptr<ClanMemberEntry>> _entries;
    std::unique_ptr<ClanScrollbarWrapper> _scrollbarWrapper;
    std::shared_ptr<ClanHeader> _header;
    std::shared_ptr<LongButton> _joinButton;
    std::shared_ptr<LongButton> _cancelButton;
    bool _isFull = false;
    ClanRequest _request;
};

}  // namespace ostrevan
