#pragma once

#include "models/items/Item.h"
#include "ui/popups/Popup.h"

#include <memory>
#include <string>

namespace ostrevan {

class UserData;

/// Asks whether to upgrade an item, showing it as it is and as it would be. It takes no price itself: Yes runs the
/// caller's function, which checks the balance.
class RelicUpgradeScreen : public Popup {
public:
    RelicUpgradeScreen(UserData& userData, std::string message, std::shared_ptr<Item> item, ItemUpgrade upgradeData,
                       Callback yesFunction = {}, Callback noFunction = {});

    void dispose() override;

private:
    void setup() override;
    void onOkay();
    void onCloseClick() override;
    void showItem();

    UserData& _userData;
    std::string _message;
    std::shared_ptr<Item> _item;
    ItemUpgrade _upgradeData;
    Callback _yesFunction;
    Callback _noFunction;
};

}  // namespace ostrevan
