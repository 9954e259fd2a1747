/*
 * Places an editable one-line text field on the classic display list and hands its text back
 * trimmed. The constructor builds the field and holds back its key events, and the destructor
 * takes both away again. `takeName` builds on `takeTrimmed` and adds the two checks that a name
 * must pass; the caller gets either a name fit to send or nothing, with the reason on its error
 * line.
 */
#include "ui/clans/ClanNameInput.h"

#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/TextManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Stage.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/Utf8.h"
#include "ui/SkarvinUIManager.h"

namespace ostrevan {

// Steps from the start of one character to the next, so a character of several bytes counts once.
// Empty text gives 0.
std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = nextCharacter(text, at))
        ++count;
    return count;
}

ClanNameInput::ClanNameInput(SkarvinUIManager& uiManager, Point centre, Look look)
    : _field(std::make_shared<TextField>(look.width, look.height,
                                         TextFormat{.font = TextManager::SYSTEM_FONT,
                                                    .size = 32,
                                                    .color = 0x000000,
                                                    .align = look.align,
                                                    .vAlign = VAlign::Center,
                                                    .wrap = false,
                                                    .background = 0xFFFFFF,
                                                    .border = 0x000000})) {
    _field->setName("clanNameInput");
    _field->makeEditable({.maxChars = look.maxChars});
    // From the middle to the top left corner: the default 400 by 40 field centred on (320, 330)
    // starts at (120, 310).
    _field->setX(centre.x - look.width / 2);
    _field->setY(centre.y - look.height / 2);
    uiManager.display()->addChildAt(_field, 0);
    NodeSignals& input = _field->events();
    const auto stop = [](const KeyEvent& key) {
        if (key.keyCode != Key::BACK) key.stopPropagation();  // a typed letter is no shortcut
    };
    _keys += input.keyDown.connect(stop);
    _keys += input.keyUp.connect(stop);
}

ClanNameInput::~ClanNameInput() {
    _keys.clear();
    // The stage is asked for only while the runtime exists, as this object may outlive it. The
    // focus is given up before the field leaves the stage.
    if (Runtime::exists() && Stage::instance().focus() == _field) Stage::instance().setFocus(nullptr);
    _field->removeFromParent();
}

std::string ClanNameInput::takeTrimmed() {
    std::string trimmed(trim(_field->text()));
    _field->setText(trimmed);
    if (Stage::instance().focus() == _field) Stage::instance().setFocus(nullptr);
    return trimmed;
}

std::optional<std::string> ClanNameInput::takeName(const std::shared_ptr<GpuVectorText>& errorLine,
                                                   std::string_view blank, std::string_view tooLong) {
    // Cleared first, so that the complaint about an earlier try does not stay beside a name that
    // passes.
    errorLine->setText("");
    std::string name = takeTrimmed();
    if (name.empty()) {
        GpuTextManager::setText(errorLine, blank);
        return std::nullopt;
    }
    // 30 characters pass and 31 do not, whatever their bytes: 30 letters of two bytes each are 60
    // bytes and still a valid name.
    if (countCharacters(name) > MAX_CHARS) {
        GpuTextManager::setText(errorLine, tooLong);
        return std::nullopt;
    }
    return name;
}

}  // namespace ostrevan
