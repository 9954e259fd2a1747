/*
 * Builds the start screen's layout anew on each showing and writes the app's version near its
 * bottom edge, again whenever the language changes.
 */
#include "ui/MainMenu.h"

#include "core/config/BuildFlags.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "models/LanguageManager.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {

namespace {

constexpr double VERSION_ABOVE_BOTTOM = 25;

}  // namespace

MainMenu::MainMenu() : UIScreen(std::make_shared<Clip>()) {
    _languageListener = LanguageManager::languageChanged().connect([this](const std::string&) {
        // The language may change while the screen is hidden; its display is then empty and has no
        // version field to write to.
        if (_display->numChildren() > 0) writeVersion();
    });
}

void MainMenu::onShow() {
    setContent(Layout::create("MainMenuDisplay"));
}

void MainMenu::onHide() {
    _display->removeChildren(true);
}

void MainMenu::setContent(const ClipPtr& content) {
    _display->addChild(content);
    writeVersion();
}

void MainMenu::writeVersion() {
    const TextFieldPtr version = textField("version");
    TextManager::setText(version, _("version %s", APP_VERSION));
    // Measured from the real screen height: at 960 the field's y is 935.
    version->setY(screenHeight() - VERSION_ABOVE_BOTTOM);
}

}  // namespace ostrevan
