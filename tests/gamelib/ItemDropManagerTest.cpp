#include "gamelib/world/ItemDropManager.h"
#include "gamelib/battle/BattleManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"

namespace ostrevan {
namespace {

/// Coins dropped by hand on the battle of a new game, where nothing is killed unless the test taps.
class Coins : public Play {
protected:
    void SetUp() override {
        launch();
        battle().curMonster()->setCurLife(1e9);  // the taps of the finger kill nothing
        coins().clear();
    }

    ItemDropManager& coins() { return battle().itemDropManager(); }
    double gold() { return user().gold.numberValue(); }
    /// A finger that moves over the battle, as far as that point.
    void sweepTo(Point point) { drag(point - Point{2, 0}, point, 20); }
    /// Where the finger comes to rest, what the coins within reach of it are worth.
    double withinReachOf(Point finger) {
        double worth = 0;
        for (const auto& [uid, coin] : coins().itemDrops())
            if ((onStage(coin) - finger).length() <= ItemDrop::PICKUP_RANGE) worth += coin.amount().numberValue();
        return worth;
    }
    /// Where a coin is on the stage.
    Point onStage(const ItemDrop& coin) { return coin.display()->position() + battle().worldRoot()->position(); }

    static constexpr Point FAR_AWAY{40, 950};
};

TEST_F(Coins, ASplashSplitsTheGoldByTheMonster) {
    struct Case {
        double amount;
        Monster monster;
        int fewest, most;
    };
    for (const auto& [amount, monster, fewest, most] :
         std::initializer_list<Case>{{2, Monster(1, 1), 1, 1},  // shares below 1 make one coin of it all
                                     {0, Monster(1, 1), 1, 1},
                                     {10, Monster(1, 1), 3, 5},
                                     {1000, Monster(1, 1, true), 10, 10},
                                     {1000, Monster(Monster::TREASURE_CHEST_ID, 1), 20, 20},
                                     {1000, Monster(Monster::TREASURE_CHEST_ID, 1, true), 10, 10}}) {
        coins().goldSplash(amount, monster);
        const auto& dropped = coins().itemDrops();
        EXPECT_GE(std::ssize(dropped), fewest) << amount << " from " << monster.id;
        EXPECT_LE(std::ssize(dropped), most) << amount << " from " << monster.id;
        double total = 0;
        for (const auto& [uid, coin] : dropped) {
            total += coin.amount().numberValue();
            EXPECT_EQ(coin.amount(), dropped.begin()->second.amount());
        }
        EXPECT_NEAR(total, amount, 1e-9) << amount << " from " << monster.id;
        coins().clear();
    }
}

TEST_F(Coins, ACoinIsTakenOnlyOnceItHasLandedAndPaysByItselfWhenItsLifeEnds) {
    coins().goldSplash(10, Monster(1, 1));
    advance(100);
    for (const auto& [uid, coin] : coins().itemDrops())
        sweepTo(onStage(coin));
    advance(100);
    EXPECT_EQ(gold(), 0);

    advance(700);  // all have landed now
    const auto& [uid, first] = *coins().itemDrops().begin();
    const double reached = withinReachOf(onStage(first));
    sweepTo(onStage(first));
    advance(50);
    EXPECT_FALSE(first.isValid());
    EXPECT_DOUBLE_EQ(gold(), reached);

    sweepTo(FAR_AWAY);
    advance(3000);
    EXPECT_LT(gold(), 10 - 1e-9);
    advance(2000);  // no coin lives longer than 5.5 s
    EXPECT_NEAR(gold(), 10, 1e-9);
    advance(1500);  // and the last has flown to the counter
    EXPECT_TRUE(coins().itemDrops().empty());
}

TEST_F(Coins, TheTwentyFifthCoinOnTheGroundPaysTwelveOfTheOthersAtOnceAndQuietly) {
    const Monster boss(1, 5, true);
    coins().goldSplash(1000, boss);
    coins().goldSplash(1000, boss);
    EXPECT_EQ(coins().itemDrops().size(), 20u);
    EXPECT_EQ(gold(), 0);

    coins().goldSplash(500, boss, 5);
    EXPECT_EQ(gold(), 1200);
    EXPECT_EQ(coins().itemDrops().size(), 13u);
    stepFrames();
    EXPECT_FALSE(findText("+100"));
}

TEST_F(Coins, ClearingTakesEvenTheFlyingCoinsAndTheMarkOfTenfoldGoldWithoutPaying) {
    coins().setTripleGoldNextDrop();
    coins().goldSplash(10, Monster(1, 1));
    const std::size_t ofTheTenfoldSplash = coins().itemDrops().size();
    coins().goldSplash(10, Monster(1, 1));
    for (const auto& [uid, coin] : coins().itemDrops())  // in the order of dropping
        EXPECT_EQ(coin.itemId(), uid < coins().itemDrops().begin()->first + static_cast<int>(ofTheTenfoldSplash)
                                     ? ItemDrop::Kind::GoldTriple
                                     : ItemDrop::Kind::Gold);

    advance(900);
    const auto& [uid, first] = *coins().itemDrops().begin();
    const double paid = withinReachOf(onStage(first));
    sweepTo(onStage(first));
    advance(50);
    ASSERT_DOUBLE_EQ(gold(), paid);
    ASSERT_LT(paid, 20);

    coins().setTripleGoldNextDrop();
    coins().clear();
    EXPECT_TRUE(coins().itemDrops().empty());
    advance(2000);  // the flight that was cut short ends in nothing
    EXPECT_EQ(gold(), paid);
    coins().goldSplash(10, Monster(1, 1));
    EXPECT_EQ(coins().itemDrops().begin()->second.itemId(), ItemDrop::Kind::Gold);
}

}  // namespace
}  // namespace ostrevan
