/*
 * Runs a guild's menu: seven buttons in fixed slots, a refresh button, an alert beside Manage and
 * the disbanding of the guild. build() makes all the parts, then checkRequests() and
 * updateDisbandButton() decide what shows; onRefresh() swaps in new guild info and runs the same
 * two again. _guildInfo tells who is master and whether requests are open, while the head count is
 * read from the host's GuildManager.
 */
#include "ui/clans/ClanMainScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace ostrevan {

namespace {

using GpuUIFunctionalityProvider::provideBasicButton;
using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

constexpr double HEADER_ZONE = 120;
constexpr double FIRST_GAP = 30;
constexpr double BOTTOM_GAP = 20;
constexpr std::uint32_t GREYED = 0x888888;
/// Between a hint and the button below it.
constexpr double TOOLTIP_GAP = 4;

/// Everyone linked to the guild in the client's latest info, requesters too.
std::size_t headCount(const GuildManager& guilds) {
    // Missing info counts as 0. Disbanding asks for exactly 1, so it stays barred until there is
    // info.
    const GuildInfoPtr& info = guilds.getGuildInfo();
    return info ? info->guildMembers.size() : 0;
}

}  // namespace

ClanMainScreen::ClanMainScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()), _request(host, _display) {}

bool ClanMainScreen::isMaster() const {
    return _guildInfo && _guildInfo->isMaster(_clanScreen.userData().uniqueId);
}

void ClanMainScreen::build() {
    addCloseButton();
    ClanScreen& host = _clanScreen;
    // The order must match the Slot enum, because the labels and actions are taken by slot number
    // and later code picks buttons out by MANAGE and DISBAND.
    const std::array<std::pair<const char*, std::function<void()>>, SLOTS> menu{{
        {N_("Message Board"), [&host] { host.showMessageBoardScreen(); }},
        {N_("Today's Raid"), [&host] { host.showRaidScreen(); }},
        {N_("Yesterday's Raid"), [&host] { host.showCollectRubyScreen(); }},
        {N_("Options"), [&host] { host.showOptionsScreen(); }},
        {N_("Members"), [&host] { host.showMembersScreen(); }},
        {N_("Manage"), [this] { onManage(); }},
        {N_("Disband"), [this] { onDisband(); }},
    }};
    // Every slot keeps its place, so a hidden button leaves its gap.
    const double step = (screenHeight() - HEADER_ZONE - FIRST_GAP - BOTTOM_GAP) / static_cast<double>(SLOTS);
    // On a screen 1010 high the step is 840 / 7 = 120, so the buttons' tops run from 150 to 870.
    // Half the button's height is added because addClanButton() takes the centre.
    for (int slot = 0; slot < SLOTS; ++slot) {
        std::shared_ptr<LongButton> button = host.createLongButton(_(menu[slot].first));
        addClanButton(*_display, *button, HEADER_ZONE + FIRST_GAP + step * slot + button->height() / 2,
                      menu[slot].second);
        _buttons[slot] = std::move(button);
    }

    const LongButton& manage = *_buttons[MANAGE];
    // Near the button's top right corner: 20 in from its right edge and 4 below its top. Manage
    // must have been placed by now.
    _requestAlert = _display->addChild(
        centredImage("hud_button0004", {manage.x() + manage.width() / 2 - 20, manage.y() - manage.height() / 2 + 4}));
    _requestAlert->setName("requestAlert");
    _requestAlert->setTouchable(false);
    // The tween repeats without end, so dispose() has to cancel it.
    _alertBob =
        tween(_requestAlert, 0.4,
              {.y = _requestAlert->y() + 19, .ease = Ease::BounceOut, .repeat = TweenSpec::FOREVER, .yoyo = true},
              std::function<void()>());

    const std::string guildName = _guildInfo && _guildInfo->user ? _guildInfo->user->guildName : "";
    _header = host.getHeader(guildName, GpuTextManager::SYSTEM_FONT);
    _display->addChild(_header->display());

    _refreshButton = _display->addChild(atlasImage("refresh_button_gold", {20, 4}));
    _refreshButton->setName("refreshButton");
    provideBasicButton(
        _refreshButton, [this] { onRefresh(); }, WITH_PRESS_EFFECT);

    // Must be set before the calls below, since updateDisbandButton() returns at once while it is
    // false.
    _isBuilt = true;
    checkRequests();
    updateDisbandButton();
}

void ClanMainScreen::checkRequests() {
    // Everything starts hidden, so a player who is not the master, or has lost that role since the
    // last refresh, ends up with neither Manage nor the alert.
    _buttons[MANAGE]->setVisible(false);
    _hasRequest = false;
    _requestAlert->setVisible(false);
    // isMaster() is false without guild info, so the lines below can use _guildInfo.
    if (!isMaster()) return;
    _buttons[MANAGE]->setVisible(true);
    // A false value marks a player who has asked to join and has no answer yet. One is enough for
    // the alert, so the search stops there.
    for (const auto& entry : _guildInfo->guild->memberUids)
        if (!entry.second) {
            _hasRequest = true;
            _requestAlert->setVisible(true);
            break;
        }
}

void ClanMainScreen::updateDisbandButton() {
    if (!_isBuilt) return;
    const std::shared_ptr<LongButton>& disband = _buttons[DISBAND];
    disband->setVisible(isMaster());
    // Only a look: the button still answers, with the reason why it cannot disband yet.
    disband->display()->setColor(headCount(_clanScreen.guildManager()) == 1 ? 0xFFFFFF : GREYED);
}

void ClanMainScreen::hideRequest() {
    if (!_isBuilt) return;
    // Clearing the flag as well makes Manage answer with the message about having no requests, not
    // open a list with nothing in it.
    _hasRequest = false;
    _requestAlert->setVisible(false);
}

void ClanMainScreen::onRefresh() {
    _request.refreshGuildInfo([this](const GuildInfoPtr& info) {
        if (!info->guild) {
            // The player has left the guild meanwhile; the next opening routes on the new info.
            _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
            return _clanScreen.close();
        }
        // The new info has to be in place first, because both calls below ask isMaster(), which
        // reads it.
        _guildInfo = info;
        checkRequests();
        updateDisbandButton();
    });
}

void ClanMainScreen::onManage() {
    if (_hasRequest) return _clanScreen.showManageRequestScreen();
    _clanScreen.showMessageScreen(_("You have no requests to join your guild.\nWhen players request to join, you "
                                    "will see their requests here."));
}

void ClanMainScreen::onDisband() {
    // Counted afresh at the tap, because the button's colour may date from before a change.
    if (headCount(_clanScreen.guildManager()) == 1) {
        _clanScreen.uiManager().popupManager().showConfirmation(_("Are you sure you want to disband guild?"),
                                                                [this] { disband(); });
        return;
    }
    TooltipManager& tooltip = TooltipManager::instance();
    // The hint is shown before it is placed, as its position depends on the size it takes from its
    // text.
    tooltip.showTooltip("", _("You can only disband the guild if you kick everyone first."), nullptr, true);
    // The menu's buttons stand too close for a hint between them: it stands over the header, above the first one.
    const ClipPtr& box = tooltip.display();
    box->setX((SCREEN_WIDTH - box->width()) / 2);
    // A hint 100 high stands at 120 + 30 - 4 - 100 = 46. One taller than 146 is held at the
    // screen's top edge.
    box->setY(std::max(0.0, HEADER_ZONE + FIRST_GAP - TOOLTIP_GAP - box->height()));
}

void ClanMainScreen::disband() {
    // The info may be missing by the time the player confirms, and the request needs the guild's
    // name from it.
    if (!_guildInfo || !_guildInfo->guild) return;
    _request.post(
        "disbandGuild.php", {{"guildName", _guildInfo->guild->name}},
        [this](const Json&) {
            // The manager is reset before the screens close, so that the client does not carry on
            // with the disbanded guild.
            _clanScreen.guildManager().reset();
            _clanScreen.close();
        },
        [] { logDebug("error disbanding guild"); });
}

void ClanMainScreen::dispose() {
    // The tween and the request are stopped before the base class clears up, since one moves a
    // part of this screen and the other's callbacks capture it.
    _alertBob.cancel();
    _request.dispose();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
