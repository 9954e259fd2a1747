#pragma once

#include "ui/popups/Popup.h"

#include <memory>
#include <vector>

namespace ostrevan {

class Ancient;
class BigNumber;
class SkarvinUIManager;
class UserData;

/// Offers up to four cards to summon for Tessarins, one of which the player accepts, or rerolls the offer for a third
/// of the price. Short of Tessarins, it points the way to the shop.
class AncientChoiceScreen : public Popup {
public:
    AncientChoiceScreen(UserData& userData, SkarvinUIManager& uiManager);

    /// Reroll is offered only while a reroll can bring in new cards.
    static bool canReroll(const UserData& userData);
    /// Whole digits below 100,000, where the record's own form could show rounding dust; above that its own form.
    static std::string priceText(const BigNumber& price);

    void dispose() override;

private:
    struct Card {
        ClipPtr display;
        std::shared_ptr<Ancient> ancient;
    };

    void setup() override;
    void onCloseClick() override;
    void addCards();
    void onCardClick(std::size_t index);
    /// Between the cards and the buttons below them, so that it covers none of them.
    void placeTooltip();
    void onOkayClick();
    void onRerollClick();
    void askForMoreSouls();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    std::vector<Card> _ancientButtons;
    std::optional<std::size_t> _selected;
};

}  // namespace ostrevan
