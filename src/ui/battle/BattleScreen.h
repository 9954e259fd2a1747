#pragma once

#include "gamelib/battle/BattleView.h"

#include <memory>
#include <set>
#include <string>

namespace ostrevan {

class BattleUI;
class GpuUI;
class SkarvinUIManager;
struct MessageSurroundings;

/// The two layers of the battle screen, the overlay and the HUD, as the one view that the battle talks to.
class BattleScreen : public BattleView {
public:
    explicit BattleScreen(SkarvinUIManager& uiManager);
    ~BattleScreen() override;

    BattleUI& battleUI() const { return *_battleUI; }
    /// Null until `setupHud`.
    GpuUI* gpuUI() const { return _gpuUI.get(); }

    /// Also checks that the parts which the battle's messages keep clear of are all there (`checkMessageParts`).
    void setupHud() override;
    /// Throws `std::logic_error` naming each part that the messages keep clear of and that the screen lacks.
    void checkMessageParts() const;
    SpritePtr hudDisplay() const override;
    SpritePtr hudHolder() const override;
    SpritePtr effectsLayer() const override;
    void update(double seconds) override;
    void refreshTexts() override;
    void onUserReset() override;
    void slideUp() override;
    void slideDown() override;

    void setCurrentMonster(Monster& monster) override;
    Point curTouchPoint() const override;
    void selectZone(const Zone& zone) override;

    /// Dropped while a screen covers the battle.
    void showMessage(const BattleMessage& message) override;
    void updateProgressModeToggle() override;
    void showHeroesAlert() override;
    void hideTitanUI() override;

    void showCurrencyGain(const CurrencyGain& gain) override;
    void removeZoneAlert() override;
    void checkAchievements() override;
    void checkItemAlert() override;
    void checkClansVisible() override;
    bool isAchievementsShowing() const override;

private:
    bool isCovered() const;
    MessageSurroundings messageSurroundings() const;

    SkarvinUIManager& _uiManager;
    std::unique_ptr<BattleUI> _battleUI;
    mutable std::set<std::string, std::less<>> _missingParts;  // that have been logged
    std::unique_ptr<GpuUI> _gpuUI;                             // last: its popups refer to the overlay
};

}  // namespace ostrevan
