/*
 * Splits gold into coins, stores them by rising uid and pays for each on collection. `update` runs
 * down their lives and collects those at rest; `collect` pays first, then removes the coin or
 * flies it to the counter, where arrival removes it. A coin in flight is therefore paid but still
 * in the map. The canvas has to be set before the first drop.
 */
#include "gamelib/world/ItemDropManager.h"

#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr Point GOLD_COUNTER{68, 35};

/// The draw is made for every splash, bosses and chests too.
int coinCountFor(const Monster& monster) {
    // Rounded up, so a draw of 2.3 makes three coins and one of 4.1 makes five.
    const int count = static_cast<int>(std::ceil(plainRandom().real(2, 5)));
    if (monster.isBoss) return 10;
    if (monster.id == Monster::TREASURE_CHEST_ID) return 20;
    return count;
}

}  // namespace

void ItemDropManager::goldSplash(const BigNumber& amount, const Monster& monster, int maxCoins) {
    // Reading the flag also clears it, so it marks one splash.
    const auto kind = std::exchange(_tripleGold, false) ? ItemDrop::Kind::GoldTriple : ItemDrop::Kind::Gold;
    const int count = std::min(coinCountFor(monster), maxCoins);
    // `maxCoins` must be at least 1, since the amount is divided by the count. Three gold over
    // four coins would be 0.75 each, so one coin carries all three.
    const BigNumber share = amount.divideN(count);
    if (share.ltN(1)) return addItemDrop(kind, amount);
    for (int coin = 0; coin < count; ++coin)
        addItemDrop(kind, share);
}

void ItemDropManager::addItemDrop(ItemDrop::Kind kind, const BigNumber& amount) {
    // With 24 coins in the map, the 12 oldest unpaid ones are collected before this one is added.
    // Coins in flight count towards the limit but can't be collected again.
    if (std::ssize(_itemDrops) + 1 >= MAX_LIVE_ITEMS) collectOldest(MAX_LIVE_ITEMS / 2);

    const double life = plainRandom().real(4, 5.5);
    // Built in place, because a coin can't be copied and its callbacks hold its address, which the
    // map keeps stable.
    const ItemDrop& coin = _itemDrops.try_emplace(_count++, kind, amount, life).first->second;
    _canvas->addChild(coin.display());
    _battle.juggler().add(coin.display());
}

void ItemDropManager::update(double seconds) {
    const Point finger = _battle.view().curTouchPoint();
    for (auto next = _itemDrops.begin(); next != _itemDrops.end();) {
        auto& [uid, coin] = *next++;  // collecting may remove it
        coin.update(seconds);
        // Life also runs down in the air, but collection waits for the landing.
        if (!coin.canPickUp()) continue;
        if (coin.duration() <= 0) {
            collect(uid, coin);
        } else if ((screenPosition(coin) - finger).length() <= ItemDrop::PICKUP_RANGE) {
            collect(uid, coin);
            playSound(SoundIds::COINS);
        }
    }
}

void ItemDropManager::clear() {
    _itemDrops.clear();
    _tripleGold = false;
}

void ItemDropManager::pay(ItemDrop& coin) {
    // Marked before the gold is added; callers test this mark, which is what prevents a second
    // payment.
    coin.pickup();
    _user.addGold(coin.amount());
}

void ItemDropManager::collect(int uid, ItemDrop& coin) {
    pay(coin);
    if (_user.goldFloatersDisabled || _battle.view().isAchievementsShowing() || !_user.persistentVars->allVisualEffects)
        return remove(uid);
    _battle.gpuEffects().showGoldGain(screenPosition(coin), coin.amount());
    // The counter is a point on the screen, so the world's offset is taken off: with the root at
    // (400, 300) the target is (-332, -265).
    coin.flyTo(GOLD_COUNTER - _battle.worldRoot()->position(), [this, uid] { remove(uid); });
}

void ItemDropManager::collectOldest(int count, bool withSound) {
    for (auto next = _itemDrops.begin(); next != _itemDrops.end() && count > 0;) {
        auto& [uid, coin] = *next++;
        // Coins on their way to the counter are already paid, so they are passed over and do not
        // use up `count`.
        if (!coin.isValid()) continue;
        pay(coin);
        if (withSound) playSound(SoundIds::COINS);
        remove(uid);
        --count;
    }
}

Point ItemDropManager::screenPosition(const ItemDrop& coin) const {
    return coin.display()->position() + _battle.worldRoot()->position();
}

}  // namespace ostrevan
