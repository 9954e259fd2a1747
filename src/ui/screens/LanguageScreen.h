#pragma once

#include "framework/scroll/Scroller.h"
#include "ui/popups/Popup.h"

#include <string_view>
#include <vector>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// A grid of flags, one for each language that the game speaks. A choice installs that language; whichever way the
/// screen closes, the options menu opens again, in the language now installed.
class LanguageScreen : public Popup {
public:
    /// The languages on offer, in their order on the grid. Labels stay untranslated.
    struct Language {
        std::string_view code;
        std::string_view label;
    };
    static const std::vector<Language>& languages();

    LanguageScreen(UserData& userData, SkarvinUIManager& uiManager);

    void dispose() override;

private:
    void setup() override;
    void onCloseClick() override;
    void createFlagButton(Language language, int index, bool useDefaultFlag = false);
    void onLanguageClick(std::string_view code);
    void setupScroller();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    std::vector<ClipPtr> _flagButtons;
    SpritePtr _contentHolder;
    SpritePtr _flagHolder;
    SpritePtr _mask;
    Scroller _scroll;
};

}  // namespace ostrevan
