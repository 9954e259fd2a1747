/*
 * Lays out a prompt, a name field, an error line and an OK button, and runs the chain of requests
 * behind the button. A press checks the name locally, posts it, reloads the guild info and then
 * moves on to the selection screen. Both requests go through the one `_request`, whose loading
 * state also guards the button.
 */
#include "ui/clans/ClanNameScreen.h"

#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"

namespace ostrevan {

namespace {

constexpr double ERROR_Y = 150;
constexpr std::uint32_t ERROR_COLOR = 0xFF0000;
constexpr double PROMPT_Y = 230;
constexpr double FIELD_Y = 330;
constexpr double BUTTON_Y = 420;

}  // namespace

ClanNameScreen::ClanNameScreen(ClanScreen& host) : ClanSubScreen(host), _request(host, _display) {}

void ClanNameScreen::build() {
    const double x = (SCREEN_WIDTH - 600) / 2;
    _errorTextField = _display->addChild(clanText(24, 600, 70, ERROR_COLOR));
    _errorTextField->setName("nameError");
    _errorTextField->setX(x);
    _errorTextField->setY(ERROR_Y);

    _description = _display->addChild(clanText(24, 600, 70));
    GpuTextManager::setText(_description, _("Choose Your Nickname:"));
    _description->setX(x);
    _description->setY(PROMPT_Y);

    _classicInputTextField.emplace(_clanScreen.uiManager(), Point{SCREEN_WIDTH / 2, FIELD_Y});

    _okButton = _clanScreen.createShortButton(_("OK"));
    addClanButton(
        *_display, *_okButton, BUTTON_Y, [this] { onOkay(); }, "nameOkButton");
    addCloseButton();
}

void ClanNameScreen::onOkay() {
    // A press during a running request is ignored, so one name is not posted twice.
    if (_request.loading()) return;
    const std::optional<std::string> name = _classicInputTextField->takeName(
        _errorTextField, _("Name cannot be blank."), _("Name cannot exceed 30 characters."));
    if (!name) return;

    // The name is stored before the guild info is read again, because that reload is what brings
    // the new name to the next screen.
    _request.post("changeNickname.php", {{"newNickname", *name}}, [this](const Json&) {
        _request.reloadGuildInfo(
            [this](const GuildInfoPtr&) {
                // The new selection screen replaces the one that opened this screen, and shows the new name.
                _clanScreen.showMainSelectionScreen();
                onCloseClick();
            },
            ClanRequest::Lost::AsUnexpected);
    });
}

void ClanNameScreen::dispose() {
    _request.dispose();
    // The field hangs on the classic layer and not under `_display`, so taking the display down
    // would leave it on the stage; it is removed here by itself.
    _classicInputTextField.reset();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
