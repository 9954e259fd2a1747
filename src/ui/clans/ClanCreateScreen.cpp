/*
 * Takes a name for a new guild, has the player confirm the price in rubies, and creates the guild.
 * The path runs from onOkay through the popup to sendGuildCreateRequest, and on success to
 * onCreated, which charges the price and reloads the guild info before the main screen is shown.
 * The name waits in _guildName meanwhile, since the request is built in a later callback.
 */
#include "ui/clans/ClanCreateScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CurrencyCounts.h"

namespace ostrevan {

namespace {

constexpr std::uint32_t ERROR_COLOR = 0xFF0000;
constexpr double TEXT_X = (SCREEN_WIDTH - 600) / 2;
constexpr Point OK_CENTRE{SCREEN_WIDTH / 2, 420};

}  // namespace

ClanCreateScreen::ClanCreateScreen(ClanScreen& host) : ClanSubScreen(host), _request(host, _display) {}

void ClanCreateScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Create Guild"));
    _display->addChild(_header->display());

    UserData& user = _clanScreen.userData();
    _rubyCount = std::make_shared<RubyCount>(user.rubies);
    _rubyCount->setX(SCREEN_WIDTH / 2 - 60);
    _rubyCount->setY(80);
    _display->addChild(_rubyCount->display());

    _errorText = _display->addChild(clanText(24, 600, 60, ERROR_COLOR));
    _errorText->setName("createError");
    _errorText->setX(TEXT_X);
    _errorText->setY(140);

    const GpuVectorTextPtr label = _display->addChild(clanText(24, 600, 40));
    GpuTextManager::setText(label, _("Guild Name:"));
    label->setX(TEXT_X);
    label->setY(220);

    _input.emplace(_clanScreen.uiManager(), Point{SCREEN_WIDTH / 2, 290});

    // The fat button carries its price under its label.
    _okButton = std::make_shared<Sprite>();
    _okButton->setName("createOkButton");
    _okButton->addChild(centredImage("clan_button_fat"));
    const GpuVectorTextPtr okLabel = _okButton->addChild(clanText(26, 200, 40));
    okLabel->setStandardFilter();
    GpuTextManager::setText(okLabel, _("OK"));
    okLabel->setX(-100);
    okLabel->setY(-42);
    const ImagePtr ruby = _okButton->addChild(centredImage("rubyIcon", {-20, 18}));
    ruby->setScaleX(0.6);
    ruby->setScaleY(0.6);
    ruby->setTouchable(false);
    const GpuVectorTextPtr price = _okButton->addChild(clanText(20, 60, 30));
    price->setStandardFilter();
    GpuTextManager::setText(price, std::to_string(GUILD_COST));
    price->setX(-2);
    price->setY(4);
    _okButton->setX(OK_CENTRE.x);
    _okButton->setY(OK_CENTRE.y);
    _display->addChild(_okButton);
    GpuUIFunctionalityProvider::provideBasicButton(
        _okButton, [this] { onOkay(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);

    // Once a second the count takes up rubies gained or spent elsewhere, and it rests while the
    // display is hidden. The callback holds this screen, so dispose has to cancel it.
    _updateDC = _clanScreen.uiManager().juggler().repeatCall(
        [this, &user] {
            if (_display->visible()) _rubyCount->update(user.rubies);
        },
        1);
}

void ClanCreateScreen::onOkay() {
    if (_request.loading()) return;
    // The input gets the error text and both messages to explain a refused name; without a name
    // the flow ends before any popup.
    const std::optional<std::string> name =
        _input->takeName(_errorText, _("Guild name is empty."), _("Guild name cannot exceed 30 characters."));
    if (!name) return;
    _guildName = *name;

    PopupManager& popups = _clanScreen.uiManager().popupManager();
    // A player short of rubies is offered a purchase instead and has to press OK again afterwards,
    // as nothing here resumes the creation.
    if (_clanScreen.userData().rubies < GUILD_COST) return popups.showQuickBuy(GUILD_COST);
    popups.showSpendRuby(GUILD_COST, _("Create Guild"), [this] { sendGuildCreateRequest(); });
}

void ClanCreateScreen::sendGuildCreateRequest() {
    // Tested again, because the popup stood between onOkay and this call, and a request may be
    // under way by now.
    if (_request.loading()) return;
    _request.post(
        "createGuild.php", {{"guildName", _guildName}}, [this](const Json&) { onCreated(); }, nullptr,
        [this] { onCloseClick(); });
}

void ClanCreateScreen::onCreated() {
    // Charged only now that the guild exists.
    UserData& user = _clanScreen.userData();
    // The balance takes a negative amount, while the analytics call takes the price as a positive
    // one. Both come before the reload, so they do not depend on how it ends.
    user.addRubies(-GUILD_COST, "create_clan", 1);
    SkarvinFlurryManager::instance().useRubies("create_clan", GUILD_COST);
    _request.reloadGuildInfo([this](const GuildInfoPtr&) {
        ClanScreen& host = _clanScreen;
        // The main screen is shown before the selection screen is removed, and this screen closes
        // last, after the steps on its host.
        host.showMainScreen();
        host.removeSubscreenByUid("clanMainSelectionScreen");
        host.guildManager().updateGuildRank(nullptr);
        onCloseClick();
    });
}

void ClanCreateScreen::dispose() {
    _updateDC.cancel();
    _request.dispose();
    _input.reset();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
