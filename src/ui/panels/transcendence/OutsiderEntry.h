#pragma once

#include "platform/runtime/Signal.h"
#include "ui/widgets/ListRow.h"

#include <memory>

namespace ostrevan {

class BattleUI;
class Outsider;
class ToggleQuantityButton;
class UserData;

/// One outsider of the transcendence tab: its level and effect, and the FEED button that levels it with ancient
/// souls, as many levels as the quantity toggle asks and the souls allow.
class OutsiderEntry : public ListRow {
public:
    OutsiderEntry(int outsiderId, UserData& userData, BattleUI& battleUI, const ToggleQuantityButton& toggle);

    /// Null once a reset has replaced the outsiders.
    Outsider* outsider() const;
    int outsiderId() const { return _outsiderId; }
    const ImagePtr& avatar() const { return _avatar; }

    /// The panel's refresh: culls the row and enables the button by the souls.
    void update(const Sprite& holder);
    void updateTexts();

    /// Levels were bought through the row's button.
    Signal<OutsiderEntry&> levelSignal;

private:
    void onLevelClick();
    void showOutsiderTooltip();
    void showLevelUpEffect();
    /// The ancient souls of the levels up to `targetLevel`, asked again only for a new target.
    double costUpTo(int targetLevel);

    int _outsiderId;
    UserData& _userData;
    BattleUI& _battleUI;
    const ToggleQuantityButton& _toggle;
    ImagePtr _avatar;
    TextFieldPtr _name;
    TextFieldPtr _level;
    TextFieldPtr _description;
    int _cachedTarget = -1;
    double _cachedCost = 0;
    bool _isEnabled = true;
};

}  // namespace ostrevan
