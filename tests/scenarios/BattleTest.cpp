#include "core/numbers/BigNumber.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/battle/HiddenObjectManager.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/io/LocalStore.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

NodePtr descendant(const NodePtr& node, std::string_view name) {
    if (node->name() == name) return node;
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
        for (const NodePtr& child : sprite->children())
            if (NodePtr found = descendant(child, name)) return found;
    return nullptr;
}

/// Each story is played on a phone and on a desktop, whose screen is shorter.
class BattleStory : public testing::TestWithParam<Device>, public PlayedGame {
protected:
    BattleStory() : PlayedGame(GetParam()) {}

    void shot(const std::string& name) { saveShot(name + (GetParam() == Device::Desktop ? "_desktop" : "")); }

    Zone& zone() { return *user().zoneManager().curZone(); }

    /// Opens the heroes tab, taps the hero's button as often as the gold allows, and closes the tab again.
    void spendGoldOn(int heroId, int times = 1000) {
        tapNode("tab0");
        advance(500);
        for (int tap = 0; tap < times; ++tap) {
            const NodePtr row = findNode("hero" + std::to_string(heroId));
            ASSERT_TRUE(row) << "no row for hero " << heroId;
            const double levelBefore = heroLevel(heroId);
            TestScene::tap(descendant(row, "actionButton"));
            advance(100);
            if (heroLevel(heroId) == levelBefore) break;
        }
        tapNode("tab0");
        advance(500);
    }

    double heroLevel(int heroId) { return user().heroCollection->getById(heroId).level; }

    /// Taps through the zone and moves on to the next, as a player who has found the zone strip does.
    void clearZoneAndMoveOn() {
        const int height = zone().height;
        tapMonsterUntil([&] { return user().highestFinishedZone >= height; });
        tapNode("zone" + std::to_string(height + 1));
        advance(500);
    }

    /// The drell that the coins still to be collected carry, in the order of their dropping.
    BigNumber drellOnTheGround() {
        BigNumber sum;
        for (const auto& [uid, coin] : battle().itemDropManager().itemDrops())
            if (coin.isValid()) sum.plusEquals(coin.amount());
        return sum;
    }

    /// As the local save holds it.
    static std::string savedGold() {
        const Json saved = parseJson(asText(member(StoreSlot("OstrevanSO").read(), "json")));
        return asText(member(saved, "gold"));
    }

    /// The ground in front of the monster, where coins land.
    static double groundY() { return BattleManager::worldRootDefaultY() + 45; }

    /// A player who has been here before: that far, with the game closed and opened again since.
    void comeBackAsAVeteranOf(int zonesFinished) {
        launch();
        user().highestFinishedZone = user().highestFinishedZonePersist = zonesFinished;
        user().currentZoneHeight = zonesFinished;
        restart();
        ASSERT_EQ(zone().height, zonesFinished);
        if (ui().popupManager().getPopup("welcome")) tapText("OKAY");
    }
};

TEST_P(BattleStory, ANewPlayerTapsCollectsTheCoinsAndBeatsTheFirstBoss) {
    launch();
    tapMonster();
    advance(100);
    shot("battle_tap");
    EXPECT_EQ(user().totalClicks, 1);

    // The gold of a kill lies on the ground until a finger sweeps over it.
    const std::shared_ptr<Monster> first = battle().curMonster();
    tapMonsterUntil([&] { return first->isDead(); });
    EXPECT_TRUE(user().gold.eqN(0));
    EXPECT_FALSE(battle().itemDropManager().itemDrops().empty());
    advance(900);
    drag({40, groundY()}, {600, groundY()}, 300);
    shot("battle_coins");
    EXPECT_TRUE(user().gold.gtN(0));
    EXPECT_TRUE(battle().itemDropManager().itemDrops().empty() ||
                !battle().itemDropManager().itemDrops().begin()->second.isValid());

    tapMonsterUntil([&] { return user().gold.gteN(5); });
    spendGoldOn(1);
    EXPECT_EQ(heroLevel(1), 1);
    while (zone().height < 5) {
        clearZoneAndMoveOn();
        spendGoldOn(1);
    }
    ASSERT_TRUE(battle().curMonster()->isBoss);
    tapMonster();
    advance(2000);
    shot("battle_boss");

    tapMonsterUntil([&] { return user().highestFinishedZone == 5; }, 150);
    advance(300);
    EXPECT_TRUE(findText("Zone Complete!"));
    shot("battle_boss_beaten");
    EXPECT_EQ(user().totalBossKills, 1);
}

TEST_P(BattleStory, ABossThatOutlastsItsTimerSendsAProgressingPlayerBack) {
    comeBackAsAVeteranOf(24);
    tapNode("progressionButton");
    ASSERT_TRUE(user().progressMode);
    tapNode("zone25");
    advance(500);
    ASSERT_TRUE(battle().curMonster()->isBoss);

    waitUntil([&] { return zone().height != 25; }, 40);
    advance(200);
    shot("battle_boss_failed");
    EXPECT_TRUE(findText("Time's Up!"));
    EXPECT_FALSE(user().progressMode);
    EXPECT_EQ(zone().height, 24);
    EXPECT_EQ(user().currentZoneHeight, 24);
    EXPECT_FALSE(battle().curMonster()->isBoss);
    tapText("OKAY");
    EXPECT_TRUE(findNode("zone25"));
}

TEST_P(BattleStory, AGrimmarkTellsTheTessarinsThatItAddsToTheNextTranscend) {
    for (const auto& [height, told] :
         {std::pair{100, "+1 Tessarin Next Transcend"}, {200, "+7 Tessarins Next Transcend"}}) {
        comeBackAsAVeteranOf(height - 1);
        while (zone().progress() + 1 < zone().progressGoal())
            zone().incrProgress();
        battle().curMonster()->setCurLife(1);
        tapMonster();
        advance(500);
        tapNode("zone" + std::to_string(height));
        advance(500);
        ASSERT_TRUE(user().isPrimalLevel(battle().curMonster()->level)) << height;
        battle().curMonster()->setCurLife(1);
        tapMonster();
        advance(300);
        EXPECT_TRUE(findText(told)) << told;
    }
}

TEST_P(BattleStory, AHiddenTreasurePaysTenKillsOfGold) {
    comeBackAsAVeteranOf(41);
    const HiddenObjectManager& hidden = battle().hiddenObjectManager();
    waitUntil([&] { return hidden.hider() != nullptr; }, 7200);
    shot("battle_treasure");

    // A screen over the battle hides it with the HUD, and a tap there does not find it.
    const BigNumber gold = user().gold;
    const Point at = centerOf(hidden.hider());
    tapNode("achievementsButton");
    EXPECT_FALSE(findNode("hiddenTreasure"));
    tap(at);
    EXPECT_TRUE(hidden.hider());
    EXPECT_EQ(user().gold.toString(), gold.toString());
    pressKey(Key::BACK);
    ASSERT_TRUE(findNode("hiddenTreasure"));

    tap(hidden.hider());
    advance(300);
    shot("battle_treasure_found");
    EXPECT_FALSE(hidden.hider());
    EXPECT_TRUE(user().gold.gt(gold));
}

TEST_P(BattleStory, TheDrellOnTheGroundIsSavedOnLeavingAndCountedOnce) {
    launch();
    tapMonsterUntil([&] { return user().totalKills >= 4; });
    const BigNumber onTheGround = drellOnTheGround();
    ASSERT_TRUE(onTheGround.gtN(0)) << "the last kill's coins have not landed yet";
    const std::string held = user().gold.add(onTheGround).toString();

    // The window's close sends the game to the background, and the save made there is the last.
    goToBackground();
    EXPECT_EQ(savedGold(), held);

    // Or it was a minimise, and the player returns: the coins are the player's once, whatever their life does now.
    comeBack();
    advance(6000);
    EXPECT_EQ(user().gold.toString(), held);
    goToBackground();
    EXPECT_EQ(savedGold(), held);
}

TEST_P(BattleStory, AReturningPlayerIsWelcomedBackWithWhatTheHeroesEarned) {
    launch();
    tapMonsterUntil([&] { return user().gold.gteN(40); });
    spendGoldOn(2, 1);
    ASSERT_EQ(heroLevel(2), 1);
    const BigNumber gold = user().gold;
    const int finishedBefore = user().highestFinishedZone;

    goToBackground();
    quit();
    jump(2 * 3'600'000);
    restartRuntime();
    launch();
    shot("battle_welcome_back");
    ASSERT_TRUE(ui().popupManager().getPopup("welcome"));
    const auto report =
        std::static_pointer_cast<TextField>(descendant(ui().popupManager().getPopup("welcome")->display(), "message"));
    const int beaten = user().highestFinishedZone - finishedBefore;
    ASSERT_GT(beaten, 1);
    EXPECT_NE(report->text().find("beat " + std::to_string(beaten) + " Levels"), std::string::npos) << report->text();
    EXPECT_TRUE(user().gold.gt(gold));
    tapText("OKAY");
    EXPECT_FALSE(ui().popupManager().getPopup("welcome"));
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, BattleStory, testing::Values(Device::Android, Device::Desktop),
                         [](const testing::TestParamInfo<Device>& info) {
                             return info.param == Device::Desktop ? "Desktop" : "Phone";
                         });

}  // namespace
}  // namespace ostrevan
