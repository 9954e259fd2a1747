#pragma once

#include "platform/runtime/Handles.h"
#include "ui/popups/Popup.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class Item;
class SkarvinUIManager;
class UserData;

/// Chests for the player to tap open, one for each item just received. The items are already in the inventory: the
/// popup only reveals them, tells what they are, and offers three more for Voskites.
class UnpackItemScreen : public Popup {
public:
    static constexpr int CHESTS = 3;

    UnpackItemScreen(UserData& userData, SkarvinUIManager& uiManager, std::vector<std::shared_ptr<Item>> items,
                     std::string message = {});

    void showTooltip(Item& item);
    void dispose() override;

private:
    void setup() override;
    void buildIcons();
    void onChestTap(int index);
    void reveal(int index);
    void onIconTap(int index);
    void onGetMore();
    void onCloseClick() override;
    void updateBalance();
    void showButtons(bool shown);

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    std::vector<std::shared_ptr<Item>> _items;
    std::string _message;
    int _opened = 0;
    std::vector<SpritePtr> _icons;
    Connection _nextPress;
    /// The reveals on their way and the balance refresh; none outlives the popup.
    Connections _calls;
};

}  // namespace ostrevan
