/*
 * Keeps the two texts it is given until setup, which puts them into the layout, finishes the
 * dialog and stores APP_VERSION in the user's readPatchNumber.
 */
#include "ui/screens/NewsScreen.h"

#include "core/config/BuildFlags.h"
#include "models/UserData.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {

NewsScreen::NewsScreen(UserData& userData, std::string title, std::string text)
    : _userData(userData), _message(std::move(title)), _patchNotes(std::move(text)) {
    setDisplay(Layout::create("NewsScreenDisplay"));
}

void NewsScreen::setup() {
    setText("message", _message);
    setText("patchNotes", _patchNotes);
    finishDialog();
    _userData.readPatchNumber = APP_VERSION;
}

}  // namespace ostrevan
