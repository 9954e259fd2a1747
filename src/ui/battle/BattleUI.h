#pragma once

#include "framework/ui/UIObject.h"
#include "gamelib/rewards/DevGiftCollector.h"

#include <memory>

namespace ostrevan {

class MainPanel;
class SkarvinUIManager;
class TransientEffects;

/// The battle screen's overlay on the classic layer: the tab bar with the tap area, the progression toggle, the gift
/// of a gild, and the messages over the battle.
class BattleUI : public UIObject {
public:
    explicit BattleUI(SkarvinUIManager& uiManager);
    ~BattleUI() override;

    SkarvinUIManager& uiManager() const { return _uiManager; }
    MainPanel& mainPanel() const { return *_mainPanel; }
    TransientEffects& transientEffects() const { return *_transientEffects; }
    const SpritePtr& effectsCanvas() const { return _effectsCanvas; }
    const SpritePtr& interactiveEffectsCanvas() const { return _interactiveEffectsCanvas; }

    /// Every step of the battle.
    void update();
    void onUserReset();

    /// Switches between farming and progression, unless the button is hidden. A tap also explains the new mode.
    void onProgressionClick(bool isTap);
    void updateProgressModeToggle();
    /// Hands the record's sound and music switches to the sound manager.
    void updateAudioControls();

    /// For as long as a GPU popup is open. Messages still show.
    void hideClassicUI();
    void showClassicUI();

private:
    void setup() override;
    void removeUnseasonalDecor();
    void updateButtons();
    void onGiftClick();

    SkarvinUIManager& _uiManager;
    std::unique_ptr<MainPanel> _mainPanel;
    std::unique_ptr<TransientEffects> _transientEffects;
    SpritePtr _effectsCanvas;
    SpritePtr _interactiveEffectsCanvas;
    ClipPtr _progressionButton;
    ClipPtr _gift;
    DevGiftCollector _devGifts;
    bool _visibleClassicUI = true;
};

}  // namespace ostrevan
