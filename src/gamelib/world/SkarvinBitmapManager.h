#pragma once

#include "framework/bitmap/BitmapAnimationManager.h"

namespace ostrevan {

class Item;
class Zone;

/// The library clips that the classic screens show, each drawn once. Every getter gives a new node.
class SkarvinBitmapManager : public BitmapAnimationManager {
public:
    static constexpr const char* ATTENTION = "attention";
    static constexpr const char* POWER_BOMB = "power_bomb";
    static constexpr const char* CLEAVE = "cleave";

    static SkarvinBitmapManager& instance();

    /// Prepares the badge and the two bursts.
    void loadAll();

    // These three loop, centred on their origin. They are null before `loadAll`.
    BitmapAnimationPtr getAttention() const { return animationOf(ATTENTION); }   ///< 36 x 36
    BitmapAnimationPtr getPowerBomb() const { return animationOf(POWER_BOMB); }  ///< 220 x 220
    BitmapAnimationPtr getCleave() const { return animationOf(CLEAVE); }         ///< 220 x 220

    // These three have their top left corner at their origin.
    /// The card of an ancient's `iconId`: 140 x 200.
    BitmapAnimationPtr getAncient(int frame);
    /// 100 x 100.
    BitmapAnimationPtr getItem(Item& item);
    /// 68 x 60 at scale 1, which is its size in the zone strip.
    ClipPtr getOstrevanTile(const Zone& zone, double scale = 1) const;

    // Pictures that the battle now draws in the GPU scene. Each is null unless someone has generated its id.

    static constexpr const char* GOLD_COIN = "gold_coin";
    static constexpr const char* PLATINUM_COIN = "platinum_coin";
    static constexpr const char* HIT1 = "hit1";
    static constexpr const char* HIT2 = "hit2";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* PRIMAL_EFFECT1 = "primal_effect1";
    static constexpr const char* PRIMAL_EFFECT2 = "primal_effect2";

    BitmapAnimationPtr getGoldCoin() const { return animationOf(GOLD_COIN); }
    BitmapAnimationPtr getPlatinumCoin() const { return animationOf(PLATINUM_COIN); }
    BitmapAnimationPtr getHit1() const { return animationOf(HIT1); }
    BitmapAnimationPtr getHit2() const { return animationOf(HIT2); }
    BitmapAnimationPtr getRandomHit() const;
    BitmapAnimationPtr getLevelUp() const { return animationOf(LEVEL_UP); }
    BitmapAnimationPtr getPrimalEffect(int n) const { return animationOf(n % 2 ? PRIMAL_EFFECT2 : PRIMAL_EFFECT1); }

    // Tiles with a clip ("Type3") or a catalogue entry of their own; null without one, as for all zones now.

    BitmapAnimationPtr getTileDisplayBitmap(const Zone& zone, double scale = 1);
    void removeTileDisplayBitmap(const Zone& zone, double scale = 1);
    ImagePtr getTileGpuImage(const Zone& zone) const;

private:
    BitmapAnimationPtr animationOf(const std::string& id) const;
    BitmapAnimationPtr stillOf(const std::string& id, const std::string& className, int frame, double scale = 1);
};

}  // namespace ostrevan
