#include "ui/clans/ClanMembersScreen.h"

#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "models/UserData.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanMemberEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr double TITLES_Y = 190;
// The list is centred in the 640 width; a row's name and zone boxes start 30 and 320 into it.
constexpr double LIST_X = (SCREEN_WIDTH - 620) / 2;

}  // namespace

ClanMembersScreen::ClanMembersScreen(ClanScreen& host)
    : ClanGuildListScreen(host), _membersInGuild(host.guildManager().membersInGuild()) {}

void ClanMembersScreen::build() {
    addCloseButton();
    addTitles(_("Guild Members"), TITLES_Y, LIST_X + 30, LIST_X + 320, 280);
    _doUpdateMainScreenDisbandButton = false;

    _list = std::make_unique<ClanScrollbarWrapper>(_display, listArea());
    std::vector<GuildMember> members;
    if (_membersInGuild)
        for (const auto& entry : *_membersInGuild)
            members.push_back(entry.second);
    sortByHighestZone(members);

    UserData& player = _clanScreen.userData();
    const bool isMaster = _guildInfo && _guildInfo->isMaster(player.uniqueId);
    for (const GuildMember& member : members) {
        const bool canKick = isMaster && member.uid != _guildInfo->guild->guildMasterUid;
        auto entry = std::make_shared<ClanMemberEntry>(member, member.uid == player.uniqueId, canKick);
        entry->setY(static_cast<double>(_entries.size()) * ClanScrollbarWrapper::ROW_HEIGHT);
        _entryListeners += entry->kickClicked.connect([this, &row = *entry] { onKickClicked(row); });
        _list->addToScrollContent(entry->display());
        _entries.push_back(std::move(entry));
    }
    _list->init();
}

void ClanMembersScreen::onKickClicked(ClanMemberEntry& entry) {
    if (_request.loading()) return;
    const std::weak_ptr<bool> alive = _alive;
    // The question shows in the device font, which takes the nickname as it was typed.
    _clanScreen.uiManager().popupManager().showConfirmation(
        _("You are going to kick\n%s\nfrom the guild. Are you sure?", entry.name()),
        [this, alive, uid = entry.uid()] {
            if (!alive.expired()) kick(uid);
        },
        {}, TextManager::SYSTEM_FONT);
}

void ClanMembersScreen::kick(const std::string& uid) {
    if (_request.loading() || !_guildInfo || !_guildInfo->guild) return;
    const GuildInfo::Guild& guild = *_guildInfo->guild;
    // The master's request names the master in a field of its own, and carries no uid.
    _request.postAs(
        "kickGuildMember.php",
        {{"uidToKick", uid},
         {"guildName", guild.name},
         {"guildMasterUid", guild.guildMasterUid},
         {"passwordHash", _clanScreen.userData().getPasswordHash()}},
        [this, uid](const Json&) { onKicked(uid); }, [this] { backToMainScreen(); });
}

void ClanMembersScreen::onKicked(const std::string& uid) {
    _doUpdateMainScreenDisbandButton = true;
    const auto kicked = std::ranges::find_if(_entries, [&uid](const auto& entry) { return entry->uid() == uid; });
    if (kicked != _entries.end()) {
        _list->removeFromEntries((*kicked)->display());
        _entries.erase(kicked);
    }
    // The list stays as it is; the reload only brings the main screen's counts up to date.
    _clanScreen.guildManager().loadGuildInfo();
}

void ClanMembersScreen::dispose() {
    _alive.reset();
    ClanGuildListScreen::dispose();
    _entries.clear();
}

}  // namespace ostrevan
