#include "ui/clans/ClanMembersScreen.h"

#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "models/UserData.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanMainScreen.h"
#include "ui/clans/ClanMemberEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr double LIST_TOP = 250;
constexpr double TITLES_Y = 190;
// The list is centred in the 640 width; a row's name and zone boxes start 30 and 320 into it.
constexpr double LIST_X = (SCREEN_WIDTH - 620) / 2;

}  // namespace

void addPlayerListTitles(Sprite& holder, double y, double nameX, double zoneX, double columnWidth) {
    for (const auto& [title, x] : {std::pair{N_("Member"), nameX}, std::pair{N_("Highest Zone"), zoneX}}) {
        const GpuVectorTextPtr text = holder.addChild(clanText(24, static_cast<int>(columnWidth), 50));
        GpuTextManager::setText(text, _(title));
        text->setX(x);
        text->setY(y);
    }
}

ClanMembersScreen::ClanMembersScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()),
      _membersInGuild(host.guildManager().membersInGuild()), _request(host, _display) {}

void ClanMembersScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Guild Members"));
    _display->addChild(_header->display());
    addPlayerListTitles(*_display, TITLES_Y, LIST_X + 30, LIST_X + 320, 280);
    _doUpdateMainScreenDisbandButton = false;

    _list = std::make_unique<ClanScrollbarWrapper>(
        _display, ClanListArea{.y = LIST_TOP, .width = 620, .height = screenHeight() - 265});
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
    const std::string uid = entry.uid();
    // The question shows in the device font, which takes the nickname as it was typed.
    _clanScreen.uiManager().popupManager().showConfirmation(
        _("You are going to kick\n%s\nfrom the guild. Are you sure?", entry.name()),
        [this, alive, uid] {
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

void ClanMembersScreen::backToMainScreen() {
    _request.reloadGuildInfo([this](const GuildInfoPtr& info) {
        if (!info->guild) {
            // Out of the guild meanwhile: there is no main screen to go back to.
            _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
            return _clanScreen.close();
        }
        _clanScreen.showMainScreen();
        onCloseClick();
    });
}

void ClanMembersScreen::dispose() {
    _alive.reset();
    _request.dispose();
    if (_doUpdateMainScreenDisbandButton)
        if (auto* main = dynamic_cast<ClanMainScreen*>(_clanScreen.getSubscreen("clanMainScreen")))
            main->updateDisbandButton();
    _doUpdateMainScreenDisbandButton = false;
    _entryListeners.clear();
    if (_list) _list->dispose();
    _entries.clear();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
