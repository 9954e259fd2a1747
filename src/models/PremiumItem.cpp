/*
 * Binds the row fields to the `premiumItems` columns and works out an item's price, which for one
 * id depends on the live player.
 */
#include "models/PremiumItem.h"

#include "core/user/CurrentUser.h"
#include "models/UserData.h"

#include <cmath>

namespace ostrevan {

const TableSchema& PremiumItemRow::table() {
    static const TableSchema table("premiumItems", {
                                                       column<&PremiumItemRow::name>("name"),
                                                       column<&PremiumItemRow::description>("description"),
                                                       column<&PremiumItemRow::cost>("cost"),
                                                   });
    return table;
}

double PremiumItem::cost() const {
    if (id != REFRESHER_ID || !CurrentUser::isInitialized()) return row().cost;
    // Rounds the product, not the row's price: 2.5 with 3 skills cooling gives 8.
    return std::ceil(row().cost * currentUser().numSkillsOnCooldown(true));
}

}  // namespace ostrevan
