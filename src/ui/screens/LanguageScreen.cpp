/*
 * Lays out one flag button per offered language in a scrolling, masked grid. A tap passes the
 * language code to LanguageManager and then goes through onCloseClick, which closes the popup and
 * opens the options menu. The language has to be set before that, since the menu looks up its
 * texts while it is set up.
 */
#include "ui/screens/LanguageScreen.h"

#include "core/text/Translate.h"
#include "framework/ui/CreationUtils.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "models/LanguageManager.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr double CONTENT_Y = 146;
constexpr double WINDOW_WIDTH = 640;
constexpr double WINDOW_HEIGHT = 565;

// Three to a row, filled left to right: index 4 is column 1 of row 1, at x = 163 + 160 = 323 and y
// = 87 + 140 = 227.
constexpr int COLUMNS = 3;
constexpr Point FIRST_FLAG{163, 87};
constexpr double COLUMN_WIDTH = 160;
constexpr double ROW_HEIGHT = 140;

}  // namespace

const std::vector<LanguageScreen::Language>& LanguageScreen::languages() {
    static const std::vector<Language> offered{{"en-us", "English"}};
    return offered;
}

LanguageScreen::LanguageScreen(UserData& userData, SkarvinUIManager& uiManager)
    : _userData(userData), _uiManager(uiManager) {
    setDisplay(Layout::create("LanguageScreenDisplay"));
}

void LanguageScreen::setup() {
    registerCloseButton(clip("closeButton"));
    setText("title", _("Language"));
    createUnderlay(DIMMED);

    _contentHolder = _display->add<Sprite>();
    _contentHolder->setY(CONTENT_Y);
    _flagHolder = _contentHolder->add<Sprite>();
    _flagHolder->setName("flags");
    // The mask is a child of the display, not of the flags that scroll, so the window stays still
    // while they move beneath it.
    _mask = CreationUtils::createSquare(WINDOW_WIDTH, WINDOW_HEIGHT);
    _mask->setY(CONTENT_Y);
    _display->addChild(_mask);
    _contentHolder->setMask(_mask);

    int index = 0;
    for (const Language& language : languages())
        createFlagButton(language, index++);
    setupScroller();
}

// A code with no frame label of its own hides its button, but the index still counts, so its cell
// stays empty. useDefaultFlag shows frame 1 whatever the code.
void LanguageScreen::createFlagButton(Language language, int index, bool useDefaultFlag) {
    const ClipPtr button = Layout::create("FlagButton");
    button->setName(std::string("flag_") + std::string(language.code));
    const ClipPtr flag = button->child<Clip>("flag");
    if (useDefaultFlag)
        flag->gotoAndStop(1);
    else if (flag->hasLabel(language.code))
        flag->gotoAndStop(language.code);
    else
        button->setVisible(false);
    TextManager::setText(button->child<TextField>("label"), language.label, -1, false);

    // The handler outlives this call, so it keeps the code as a string of its own, not as a view.
    UIFunctionalityProvider::provideBasicButton(button,
                                                [this, code = std::string(language.code)] { onLanguageClick(code); });
    _flagButtons.push_back(button);

    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    button->setPosition(FIRST_FLAG.x + COLUMN_WIDTH * column, FIRST_FLAG.y + ROW_HEIGHT * row);
    _flagHolder->addChild(button);
}

void LanguageScreen::setupScroller() {
    _scroll.importProp(
        {.boundWidth = WINDOW_WIDTH, .boundHeight = WINDOW_HEIGHT, .orientation = Scroller::Orientation::Vertical});
    _scroll.setContent(_flagHolder);
    _scroll.setClassicTouch(_flagHolder);
}

void LanguageScreen::onLanguageClick(std::string_view code) {
    LanguageManager::setLanguage(std::string(code), _userData);
    onCloseClick();
}

void LanguageScreen::onCloseClick() {
    // Held in a local because the popup is closed before the options are opened.
    PopupManager& popups = _uiManager.popupManager();
    Popup::onCloseClick();
    popups.showOptions();
}

void LanguageScreen::dispose() {
    for (const ClipPtr& button : _flagButtons)
        UIFunctionalityProvider::disableBasicButton(button);
    _scroll.dispose();
    Popup::dispose();
}

}  // namespace ostrevan
