/*
 * Tells a player that their request to join a guild is pending and lets them leave the popup,
 * withdraw the request or ask for the guild info again. The refresh button and both outcomes of a
 * cancel lead to onGuildInfo, which changes nothing on screen while the request still stands and
 * otherwise picks the next step from the new info.
 */
#include "ui/clans/ClanRequestScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "platform/scene/text/Markup.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"

namespace ostrevan {

namespace {

using GpuUIFunctionalityProvider::provideBasicButton;
using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

}  // namespace

ClanRequestScreen::ClanRequestScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()), _request(host, _display) {
    // Kept as a copy, so the message and the cancel request use the same name even after
    // onGuildInfo has replaced _guildInfo. It stays empty when the cached info is missing or has
    // no guild.
    if (_guildInfo && _guildInfo->guild) _guildName = _guildInfo->guild->name;
}

void ClanRequestScreen::build() {
    addCloseButton();
    // The layout hangs from the middle of the screen: at a height of 960 the message gets y 240
    // and the two buttons get 480 and 580.
    const double middle = screenHeight() / 2;

    _refreshButton = _display->addChild(atlasImage("refresh_button_gold", {20, 20}));
    _refreshButton->setName("refreshButton");
    provideBasicButton(
        _refreshButton, [this] { onRefreshClick(); }, WITH_PRESS_EFFECT);

    // The guild's name is a player's: escaped, so that it fills the template exactly as typed.
    _message = _display->addChild(clanText(29, 600, 200, 0xFFFFFF, GpuTextManager::SYSTEM_FONT));
    _message->setName("requestMessage");
    _message->setText(_("You sent a request to join the guild \"%s\". We're waiting for a response from the guild "
                        "master.",
                        escapeMarkup(_guildName)));
    _message->autoSizeFont();  // a long name in a long translation keeps above the buttons
    _message->setX((SCREEN_WIDTH - 600) / 2);
    _message->setY(middle - 240);

    const auto addButton = [this](std::string_view label, double y, std::function<void()> onTap) {
        std::shared_ptr<LongButton> button = _clanScreen.createLongButton(label);
        addClanButton(*_display, *button, y, std::move(onTap));
        return button;
    };
    _waitButton = addButton(_("OK, I'll keep waiting"), middle, [this] { _clanScreen.close(); });
    _cancelButton = addButton(_("Cancel my request"), middle + 100, [this] {
        // A tap while a request is still running is dropped, so the cancel is not posted twice.
        // cancelGuildRequest itself has no such check.
        if (!_request.loading()) cancelGuildRequest();
    });
}

void ClanRequestScreen::cancelGuildRequest() {
    // A refused cancel reloads all the same: the master may have answered meanwhile.
    _request.post(
        "cancelGuildRequest.php", {{"guildName", _guildName}}, [this](const Json&) { reload(); }, [this] { reload(); });
}

void ClanRequestScreen::onRefreshClick() {
    _request.refreshGuildInfo([this](const GuildInfoPtr& info) { onGuildInfo(info); });
}

void ClanRequestScreen::reload() {
    _request.reloadGuildInfo([this](const GuildInfoPtr& info) { onGuildInfo(info); });
}

// The order of the tests matters, since a pending request also comes with a guild. A guild without
// the request flag means acceptance; no guild but a nickname means the request is gone; without a
// nickname the whole popup closes.
void ClanRequestScreen::onGuildInfo(const GuildInfoPtr& info) {
    _guildInfo = info;
    if (info->guild && info->user && info->user->isGuildRequest) return;  // still waiting
    if (info->guild) {
        _clanScreen.showMainScreen();
    } else if (info->hasNickname()) {
        _clanScreen.showMainSelectionScreen();
    } else {
        return _clanScreen.close();
    }
    onCloseClick();
}

void ClanRequestScreen::dispose() {
    _request.dispose();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
