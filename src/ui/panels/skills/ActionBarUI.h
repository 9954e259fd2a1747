#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

#include <array>
#include <string>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// "09:05" below an hour; from an hour on the hours, then what is left of the hour in its own unit: "7h59m", "2h0s".
std::string skillCountdownText(double remainingMs);

/// The nine skill buttons and the button of the drell bonus, in two columns of five.
///
/// Positions count down the left column (under the bonus button) and then down the right one, in the order of the
/// heroes that unlock the skills; a digit key presses the button in its position.
class ActionBarUI : public GpuUIObject {
public:
    static constexpr int GOLD_BONUS_ID = 10;

    struct ActionButton {
        SpritePtr container;
        int skillId = 0;
        bool isLocked = false;
        bool isDisabled = false;
        ImagePtr background;
        ImagePtr image;
        ImagePtr shadow;
        ImagePtr lock;
        ImagePtr glow;
        TextFieldPtr cooldownText;
        TextFieldPtr nameText;
        TextFieldPtr descriptionText;
    };

    explicit ActionBarUI(SkarvinUIManager& uiManager);

    /// Brings every button in line with the rules.
    void onUpdate();
    /// A tap on a skill's button; refused without a sound while the skill is locked, cooling down or running.
    void onActionClick(int skillId);
    /// What a digit key does: it presses the button in that position, 1 to 9. Anything else is ignored.
    void useSkillInPosition(int position);

    static int getSkillIdInPosition(int position);
    const ActionButton& getActionButtonInPosition(int position) const;
    const ActionButton& getActionButton(int skillId) const;
    const ActionButton& goldBonusButton() const { return _goldBonusButton; }

    void lockButton(int skillId);
    void unlockButton(int skillId);
    void disableButton(int skillId);
    void enableButton(int skillId);

    static std::string getNameText(int skillId);
    std::string getDescriptionText(int skillId) const;
    static std::string getLockedText(int skillId);

private:
    ActionButton makeButton(int iconId, int column, int row);
    ActionButton& button(int skillId) { return _actionButtons[skillId - 1]; }
    /// Steps 2 and 4 of the refresh for one skill, from the rules as they stand.
    void refreshSkill(int skillId, double now);
    void updateGoldBonusButton(double now);
    void onBonusGoldClick();

    SkarvinUIManager& _uiManager;
    UserData& _userData;
    SpritePtr _allButtonsHolder;
    std::array<ActionButton, 9> _actionButtons;
    ActionButton _goldBonusButton;
    Connections _connections;
};

}  // namespace ostrevan
