/*
 * Searches for a guild by name or at random, shows the one that comes back and asks to join it.
 * ClanFindScreen posts the search, hands the parsed reply to the host's found screen and hides its
 * own name field while that is up. ClanFoundScreen sorts and lists the members, then sends the
 * join request, reloads the guild info and closes the clan screens. Each screen has its own
 * ClanRequest, whose loading() state makes the tap handlers ignore further taps while a call runs.
 */
#include "ui/clans/ClanFindScreen.h"

#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanMemberEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr std::uint32_t ERROR_COLOR = 0xFF0000;
constexpr std::uint32_t GREYED = 0x888888;
constexpr double TEXT_X = (SCREEN_WIDTH - 600) / 2;
constexpr double LIST_TOP = 250;
constexpr double LIST_BOTTOM_MARGIN = 140;

}  // namespace

// ---- Find ----------------------------------------------------------------------------------------------------------

ClanFindScreen::ClanFindScreen(ClanScreen& host) : ClanSubScreen(host), _request(host, _display) {}

void ClanFindScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Find Guild"));
    _display->addChild(_header->display());

    _errorText = _display->addChild(clanText(24, 600, 60, ERROR_COLOR));
    _errorText->setName("findError");
    _errorText->setX(TEXT_X);
    _errorText->setY(130);

    const GpuVectorTextPtr label = _display->addChild(clanText(24, 600, 40));
    GpuTextManager::setText(label, _("Guild Name:"));
    label->setX(TEXT_X);
    label->setY(220);

    // The field exists from here until dispose(). onSearch() and the search callbacks use it
    // without a check, so they must not run outside that span.
    _input.emplace(_clanScreen.uiManager(), Point{SCREEN_WIDTH / 2, 290});

    _searchButton = _clanScreen.createShortButton(_("Search"));
    addClanButton(
        *_display, *_searchButton, 370, [this] { onSearch(); }, "searchButton");

    const GpuVectorTextPtr orText = _display->addChild(clanText(24, 600, 40));
    GpuTextManager::setText(orText, _("- or -"));
    orText->setX(TEXT_X);
    orText->setY(430);

    _randomButton = _clanScreen.createLongButton(_("Find a random Guild"));
    addClanButton(
        *_display, *_randomButton, 520,
        [this] {
            if (!_request.loading()) sendSearchGuild();
        },
        "randomGuildButton");
}

void ClanFindScreen::onSearch() {
    if (_request.loading()) return;
    // A refused name ends the search here with its message in _errorText. A blank one must not get
    // through, because sendSearchGuild() takes an empty name as a wish for a random guild.
    const std::optional<std::string> name =
        _input->takeName(_errorText, _("Name cannot be blank."), _("Name cannot exceed 30 characters."));
    if (name) sendSearchGuild(*name);
}

void ClanFindScreen::sendSearchGuild(const std::string& name) {
    // The zone goes with both kinds of search. The guildName field is left out for a random one,
    // not sent empty.
    FormFields fields{{"highestZoneReached", numberToText(_clanScreen.userData().highestFinishedZonePersist)}};
    if (!name.empty()) fields["guildName"] = name;
    _request.post(
        "findGuild.php", std::move(fields),
        [this](const Json& reply) {
            GuildInfoPtr found = GuildInfo::fromJson(reply);
            // An accepted reply can still lack a guild. ClanFoundScreen dereferences the guild in
            // build(), so such a reply has to stop here.
            if (!found->guild) return _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
            // Lets go of an earlier found screen before another is opened, so that closing the old
            // one can no longer bring the name field back over the new one.
            _foundClosed.disconnect();
            const std::shared_ptr<ClanFoundScreen> screen = _clanScreen.showFoundScreen(std::move(found));
            // If no screen was opened, the name field stays visible and the player can search
            // again.
            if (!screen) return;
            _foundClosed = screen->closeClicked.connect([this] { _input->setVisible(true); });
            _input->setVisible(false);
        },
        [] {
            if (const NodePtr focus = Stage::instance().focus()) Stage::instance().setFocus(nullptr);
        },
        [this] { onCloseClick(); });
}

void ClanFindScreen::dispose() {
    // The connection and the request go before the field, since the callbacks of both reach into
    // _input.
    _foundClosed.disconnect();
    _request.dispose();
    _input.reset();
    ClanSubScreen::dispose();
}

// ---- Found ---------------------------------------------------------------------------------------------------------

ClanFoundScreen::ClanFoundScreen(ClanScreen& host, GuildInfoPtr reply)
    : ClanSubScreen(host), _foundGuildInfo(std::move(reply)), _request(host, _display) {
    // The members are copied out of their keyed collection so that they can be sorted; build()
    // then makes the rows in this order.
    for (const auto& [uid, member] : _foundGuildInfo->members())
        _members.push_back(member);
    sortByHighestZone(_members);
}

void ClanFoundScreen::build() {
    addCloseButton();
    const GuildInfo::Guild& guild = *_foundGuildInfo->guild;
    _header = _clanScreen.getHeader(guild.name, GpuTextManager::SYSTEM_FONT);
    _display->addChild(_header->display());

    for (const auto& [title, x] : {std::pair{_("Member"), 0.0}, std::pair{_("Highest Zone"), SCREEN_WIDTH / 2}}) {
        const GpuVectorTextPtr column = _display->addChild(clanText(18, 320, 40));
        GpuTextManager::setText(column, title);
        column->setX(x);
        column->setY(LIST_TOP - 45);
    }

    const double height = screenHeight();
    // The bottom margin of 140 makes room for the two buttons, whose centres stand 36 and 104
    // below the list's background.
    _scrollbarWrapper = std::make_unique<ClanScrollbarWrapper>(
        _display, ClanListArea{.y = LIST_TOP, .width = 620, .height = height - LIST_TOP - LIST_BOTTOM_MARGIN});
    const std::string& player = _clanScreen.userData().uniqueId;
    for (const GuildMember& member : _members) {
        auto entry = std::make_shared<ClanMemberEntry>(member, member.uid == player);
        // The number of rows so far gives the place: 0 for the first, ROW_HEIGHT for the second.
        entry->setY(static_cast<double>(_entries.size()) * ClanScrollbarWrapper::ROW_HEIGHT);
        _scrollbarWrapper->addToScrollContent(entry->display());
        _entries.push_back(std::move(entry));
    }
    _scrollbarWrapper->init();

    const double listBottom = _scrollbarWrapper->scrollBgY() + _scrollbarWrapper->scrollBgHeight();
    _joinButton = _clanScreen.createLongButton(_("Request to Join"));
    addClanButton(
        *_display, *_joinButton, listBottom + 36, [this] { onJoin(); }, "joinButton");
    _cancelButton = _clanScreen.createLongButton(_("Cancel"));
    addClanButton(
        *_display, *_cancelButton, listBottom + 104,
        [this] {
            _clanScreen.showFindScreen();
            onCloseClick();
        },
        "cancelButton");

    // A guild at exactly the limit already counts as full. memberUids holds open join requests as
    // well as members, so both count towards it.
    if (static_cast<int>(guild.memberUids.size()) >= GuildManager::MEMBER_LIMIT) {
        _isFull = true;
        _joinButton->display()->setColor(GREYED);
        GpuUIFunctionalityProvider::disableBasicButton(_joinButton->display());
        _clanScreen.uiManager().popupManager().showMessage(_("That guild is full! Try another one"));
    }
}

void ClanFoundScreen::onJoin() {
    // The check comes before the analytics call, so a tap that sends nothing is not counted as a
    // request to join either.
    if (_isFull || _request.loading()) return;
    SkarvinFlurryManager::instance().requestToJoinClan();
    sendJoinRequest();
}

void ClanFoundScreen::sendJoinRequest() {
    _request.post("requestToJoinGuild.php", {{"guildName", _foundGuildInfo->guild->name}}, [this](const Json&) {
        // The message and the closing wait for the reload, so that the client has asked for its
        // new guild info before the player leaves the clan screens.
        _request.reloadGuildInfo([this](const GuildInfoPtr&) {
            _clanScreen.showMessage(_("Your request has been sent."));
            _clanScreen.close();
        });
    });
}

void ClanFoundScreen::dispose() {
    // The request goes first, as its callbacks capture this screen.
    _request.dispose();
    _entries.clear();
    if (_scrollbarWrapper) _scrollbarWrapper->dispose();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
