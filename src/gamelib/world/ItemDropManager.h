#pragma once

#include "gamelib/world/ItemDrop.h"
#include "platform/scene/Sprite.h"

#include <limits>
#include <map>

namespace ostrevan {

class BattleManager;
class Monster;
class UserData;

/// Turns gold into coins, and pays each into the record when it is collected: by a finger that sweeps near it, when
/// its life is over, or when too many lie about.
class ItemDropManager {
public:
    /// With this many coins, half as many are collected at once.
    static constexpr int MAX_LIVE_ITEMS = 25;

    ItemDropManager(UserData& user, BattleManager& battle) : _user(user), _battle(battle) {}

    /// The layer of the coins, with its origin where the monster stands.
    void setCanvas(SpritePtr canvas) { _canvas = std::move(canvas); }
    void update(double seconds);

    /// Drops the amount as three to five coins; a boss drops ten and the treasure chest twenty.
    void goldSplash(const BigNumber& amount, const Monster& monster, int maxCoins = std::numeric_limits<int>::max());
    void setTripleGoldNextDrop() { _tripleGold = true; }
    void addItemDrop(ItemDrop::Kind kind, const BigNumber& amount);

    /// By uid, in the order of dropping; those on their way to the counter too.
    const std::map<int, ItemDrop>& itemDrops() const { return _itemDrops; }
    /// Neither of these pays.
    void remove(int uid) { _itemDrops.erase(uid); }
    void clear();
    /// Pays every coin that is still to be collected, silently and at once: the save made on leaving holds them all.
    void collectAll() { collectOldest(std::numeric_limits<int>::max(), false); }

private:
    void pay(ItemDrop& coin);
    void collect(int uid, ItemDrop& coin);
    void collectOldest(int count, bool withSound = true);
    Point screenPosition(const ItemDrop& coin) const;

    UserData& _user;
    BattleManager& _battle;
    SpritePtr _canvas;
    std::map<int, ItemDrop> _itemDrops;
    bool _tripleGold = false;
    int _count = 0;
};

}  // namespace ostrevan
