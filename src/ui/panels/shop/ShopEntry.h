#pragma once

#include "platform/scene/motion/Juggler.h"
#include "ui/widgets/ListRow.h"

#include <memory>

namespace ostrevan {

class PremiumItem;
class SkarvinUIManager;
class UserData;

/// One item of the premium shop: its icon, name and description, and the USE button with the price in Voskites.
class ShopEntry : public ListRow {
public:
    explicit ShopEntry(SkarvinUIManager& uiManager);

    void setPremiumItem(std::shared_ptr<PremiumItem> item);
    const PremiumItem& premiumItem() const { return *_premiumItem; }

    /// Follows the player's state: the description, the price and whether USE is offered.
    void updateTexts();
    /// Now, and every 2 seconds until `removeCheckUpdateText`.
    void startCheckUpdateText();
    void removeCheckUpdateText() { _updateTextDC.cancel(); }

    /// The panel's refresh: culls the row, and keeps a withheld one hidden.
    void update(const Sprite& holder);
    /// Withheld rows never show.
    bool isWithheld() const { return _disabled; }

    /// Whether USE would sell the item now: it is offered, and the balance covers its price.
    bool canUse() const;

    void dispose() override;

private:
    bool isOffered() const;
    void onActionTap();
    void onConfirmed(Point tap);

    SkarvinUIManager& _uiManager;
    UserData& _userData;
    std::shared_ptr<PremiumItem> _premiumItem;
    ImagePtr _productIcon;
    TextFieldPtr _productName;
    TextFieldPtr _description;
    bool _disabled = false;
    /// Gone with the row, so that an answer that comes later finds nothing to do.
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
    ScheduledCall _updateTextDC;
};

}  // namespace ostrevan
