#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace ostrevan {

class BattleManager;
class BattleUI;
class SkarvinUIManager;
class UserData;

/// A panel of the tab bar, as the bar sees it. The bar calls `activate` and then puts the display into the HUD's panel
/// holder; to close the panel it takes the display out and then calls `deactivate`. See `ListPanel` for the rest.
class SubPanel {
public:
    explicit SubPanel(BattleUI& battleUI) : _battleUI(battleUI) {}
    SubPanel(const SubPanel&) = delete;
    SubPanel& operator=(const SubPanel&) = delete;
    virtual ~SubPanel();

    /// Null while the panel is not built.
    const SpritePtr& display() const { return _display; }
    /// Builds the panel unless it is built.
    void init();

    /// The panel's own repeating call runs this; the tab bar never does.
    virtual void update() {}
    virtual void dispose() {}
    virtual void activate() {}
    virtual void deactivate() {}

protected:
    /// Makes `_display` and all that is in it.
    virtual void setup() {}
    /// At the right end of the panel's top edge; a tap on it closes the panel.
    ImagePtr createCloseButton();

    SkarvinUIManager& uiManager() const;
    BattleManager& battleManager() const;
    UserData& userData() const;

    BattleUI& _battleUI;
    SpritePtr _display;
};

}  // namespace ostrevan
