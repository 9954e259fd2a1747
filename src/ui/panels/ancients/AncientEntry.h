#pragma once

#include "core/numbers/BigNumber.h"
#include "platform/runtime/Signal.h"
#include "ui/widgets/ListRow.h"

namespace ostrevan {

class Ancient;
class SkarvinUIManager;
class ToggleQuantityButton;
class UserData;

/// How many levels a tap asks for: the toggle's power of ten, times ten for each digit of the level past the fifth.
BigNumber ancientPurchaseQuantity(const BigNumber& level, int toggleQuantity);

/// One owned card in the ancients tab: its picture, effect and level, and the button that levels it with Tessarins.
class AncientEntry : public ListRow {
public:
    AncientEntry(int ancientId, SkarvinUIManager& uiManager, const ToggleQuantityButton& toggle);

    /// Null once a respec or a reset has taken the card away.
    Ancient* ancient() const;
    const ImagePtr& avatar() const { return _avatar; }

    /// The panel's refresh: greys the button while the next level is out of reach, and culls the row.
    void update(const Sprite& holder);
    void updateTexts();
    void showAncientTooltip();

    /// Levels were bought by a tap.
    Signal<> levelSignal;

    void dispose() override;

private:
    BigNumber getLevelPurchaseQuantity() const;
    BigNumber costOf(const Ancient& ancient, const BigNumber& quantity);
    void levelEntry();

    int _ancientId;
    SkarvinUIManager& _uiManager;
    UserData& _userData;
    const ToggleQuantityButton& _toggle;
    bool _disabled = false;
    ImagePtr _avatar;
    TextFieldPtr _name;
    TextFieldPtr _description;
    TextFieldPtr _level;
    std::string _shownCost;

    BigNumber _cachedTarget = BigNumber(-1);
    BigNumber _cachedCost;
};

}  // namespace ostrevan
