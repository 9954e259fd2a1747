/*
 * Puts one sheet at a time on the stage's classic root and keeps the GPU tree untouchable until it
 * goes. `show` comes before `addChoice`, which looks for its button in the sheet that is up. The
 * back key, a chosen button and a newly shown sheet all end in `close`, which undoes what `show`
 * set up.
 */
#include "platform/native/local/SystemScreen.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/text/TextField.h"

#include <algorithm>

namespace ostrevan {

SystemScreen& SystemScreen::instance() {
    return singleton<SystemScreen>();
}

std::string SystemScreen::_(std::string_view text) {
    const Translation& translation = instance()._translation;
    return translation ? translation(text) : std::string(text);
}

void SystemScreen::show(const ClipPtr& sheet, Callback onClosed) {
    // Must come before the touchable flag is read below: with the old sheet still up it would read
    // false, and the last `close` would leave the game untouchable.
    close();
    Stage& stage = Stage::instance();
    _sheet = stage.classicRoot()->addChild(sheet);
    _onClosed = std::move(onClosed);
    _wasGpuTreeTouchable = stage.gpuRoot()->touchable();
    stage.gpuRoot()->setTouchable(false);

    stage.setFocus(sheet);
    sheet->keep(sheet->events().keyDown.connect([this](const KeyEvent& key) {
        // Stops each key, not just the back key, from going further.
        key.stopPropagation();
        if (key.keyCode == Key::BACK) close();
    }));
    if (sheet->find("closeButton")) addChoice("closeButton");
}

void SystemScreen::showList(const std::string& title, const std::vector<Row>& rows, Callback onClosed) {
    constexpr std::size_t MAX_ROWS = 9;
    // Twelve rows give a count of 9, so `row0` to `row8` are filled and the last three entries are
    // left out.
    const std::size_t count = std::min(rows.size(), MAX_ROWS);
    const ClipPtr sheet = Layout::create("SystemList", {{"rows", std::to_string(count)}});
    sheet->child<TextField>("title")->setText(title);
    sheet->child<TextField>("emptyNote")->setText(_("Nothing here yet."));
    sheet->child("emptyNote")->setVisible(rows.empty());
    sheet->child<TextField>("closeButton.textField")->setText(_("OK"));
    for (std::size_t i = 0; i < count; ++i) {
        const SpritePtr row = sheet->child<Sprite>("row" + std::to_string(i));
        row->child<TextField>("name")->setText(rows[i].name);
        row->child<TextField>("value")->setText(rows[i].value);
    }
    show(sheet, std::move(onClosed));
}

void SystemScreen::addChoice(std::string_view buttonName, Callback onChosen) {
    const NodePtr button = _sheet->child(buttonName);
    button->setUseHandCursor(true);
    button->keep(button->events().click.connect([this, onChosen = std::move(onChosen)](const MouseEvent&) {
        // Copied to the stack, because `close` disposes of the sheet and this handler's own
        // captures may go with it. The sheet's `onClosed` runs before the choice.
        const Callback chosen = onChosen;
        close();
        if (chosen) chosen();
    }));
}

void SystemScreen::close() {
    if (!_sheet) return;
    // `_sheet` is emptied first, so a `close` from inside the disposal returns at once.
    std::exchange(_sheet, nullptr)->dispose();
    Stage::instance().gpuRoot()->setTouchable(_wasGpuTreeTouchable);
    // Taken out before it is called, so that the callback may itself show another sheet and set a
    // new `_onClosed`.
    if (const Callback onClosed = std::exchange(_onClosed, nullptr)) onClosed();
}

}  // namespace ostrevan
