#pragma once

#include "framework/ui/UIObject.h"
#include "platform/runtime/Signal.h"

#include <memory>

namespace ostrevan {

class Upgrade;
class UserData;

/// One upgrade of the hero info popup: owned (a check mark), locked (the level it needs, a darkened icon) or
/// buyable (a BUY button with the price, greyed while the gold falls short). The row buys nothing itself.
class UpgradeEntry : public UIObject {
public:
    static constexpr const char* EVT_UPGRADE_CLICK = "evt_upgrade_click";

    UpgradeEntry(std::shared_ptr<Upgrade> upgrade, UserData& userData, int heroId);

    const std::shared_ptr<Upgrade>& upgrade() const { return _upgrade; }
    /// Owned, locked or buyable, as the record stands.
    void update();
    /// Greys or clears the BUY button by the gold.
    void updateGold();

    /// The BUY button was tapped, greyed or not.
    Signal<const std::shared_ptr<Upgrade>&> upgradeClicked;

private:
    void setup() override;
    void setIconTinted(bool tinted);
    void setBuyTinted(bool tinted);

    UserData& _userData;
    std::shared_ptr<Upgrade> _upgrade;
    int _heroId;  // not the hero: a reset replaces the collection
    NodePtr _icon;
    bool _iconTinted = false;
    bool _buyTinted = false;
};

}  // namespace ostrevan
