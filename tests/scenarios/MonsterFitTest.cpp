#include "app/SkarvinMain.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/Avatar.h"
#include "models/StaticDataWrapper.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "support/game/Play.h"

namespace ostrevan {
namespace {

/// Monsters grow with the zone: by zone 325 each is three quarters bigger again, and the tallest of them must still
/// stand below the zone strip, with the panel open or closed.
class MonsterFit : public testing::TestWithParam<Device>, public PlayedGame {
protected:
    MonsterFit() : PlayedGame(GetParam()) {}

    void meet(int monsterId) {
        Zone::setTestMonster(monsterId);
        game().console().processInput("goto 324");
        advance(100);
        game().console().processInput("goto 325");
        advance(600);
    }

    /// The highest drawn point of the monster, on the stage.
    double monsterTop() {
        const auto avatar = avatarOf(*battle().curMonster());
        const Point origin = avatar->display()->localToGlobal();
        const double zoom = avatar->display()->parent()->globalMatrix().d;
        return origin.y - zoom * avatar->reachAboveOrigin();
    }
};

TEST_P(MonsterFit, EveryMonsterOfALateZoneStandsBelowTheZoneStrip) {
    launch();
    for (const auto& [id, monster] : StaticDataWrapper::instance().getMonsters()) {
        SCOPED_TRACE(testing::Message() << monster->name());
        meet(id);
        const double stripBottom = findNode("zone325")->globalBounds().bottom();
        EXPECT_GE(monsterTop(), stripBottom - 10) << "panel closed";
        tapNode("tab0");
        advance(600);
        EXPECT_GE(monsterTop(), stripBottom - 10) << "panel open";
        tapNode("tab0");
    }
    Zone::setTestMonster(0);
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, MonsterFit, testing::Values(Device::Android, Device::Desktop),
                         [](const testing::TestParamInfo<Device>& info) {
                             return info.param == Device::Desktop ? "Desktop" : "Phone";
                         });

}  // namespace
}  // namespace ostrevan
