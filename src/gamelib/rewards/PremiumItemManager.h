#pragma once

#include "platform/scene/Geometry.h"

#include <optional>
#include <string>

namespace ostrevan {

class Game;
class PremiumItem;
class UserData;

/// Applies what the premium shop sells, shows it, charges it and reports the spend. Callers check the balance and
/// ask the player first: this charges whatever the item costs.
class PremiumItemManager {
public:
    static constexpr int GOLD_ID = 1;
    static constexpr int GILDS_ID = 2;
    static constexpr int SOULS_ID = 4;
    static constexpr int ITEMS_ID = 5;
    static constexpr int DAMAGE_ID = 6;

    static PremiumItemManager& instance();

    void init(UserData& userData, Game& game);

    /// `from` is where the player tapped and `to` where the gain flies, in design units; without them the record
    /// changes all the same, only less is shown.
    void purchaseAndConsumeItem(const PremiumItem& item, std::optional<Point> from = {}, std::optional<Point> to = {});
    /// Translated, with the live amount of gold or souls in the place of "%1%".
    std::string getDescription(const PremiumItem& item) const;

private:
    /// The name of what it did, for the log.
    std::string applyEffect(const PremiumItem& item, std::optional<Point> from, std::optional<Point> to);

    UserData* _userData = nullptr;
    Game* _game = nullptr;
};

}  // namespace ostrevan
