#pragma once

#include "framework/scroll/Scroller.h"
#include "ui/popups/GpuPopup.h"
#include "ui/widgets/SymbolEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// What the symbols of the top bar mean, and the letters with which large numbers are shortened. It stands below
/// the top bar, which stays in view above it.
class SymbolHelpScreen : public GpuPopup {
public:
    /// With `reopenOptions` the options menu comes back when the help closes.
    SymbolHelpScreen(UserData& userData, SkarvinUIManager& uiManager, bool reopenOptions = false);

    SkarvinUIManager& uiManager() const { return _uiManager; }

    /// The legend of the number suffixes, each piece translated on its own.
    static std::string legendText();

    void dispose() override;

private:
    void setup();
    void createEntries();
    void createLegend();
    void addEntry(std::string_view iconName, const std::string& text, double bgScale = 1);
    void setupScroller();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    bool _reopenOptions;
    bool _disposed = false;
    ImagePtr _bg;
    ImagePtr _scrollBg;
    SpritePtr _clipper;
    SpritePtr _scrollContent;
    std::vector<std::unique_ptr<SymbolEntry>> _entries;
    SpritePtr _legend;  ///< its heading, and a text for each of its columns
    Scroller _scroll;
};

}  // namespace ostrevan
