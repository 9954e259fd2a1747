/*
 * Launches a fresh game and taps the first monster until at least five gold has come in, with a
 * picture before and after.
 */
#include "core/numbers/BigNumber.h"
#include "gamelib/battle/BattleManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "support/game/Play.h"

namespace ostrevan {

TEST_F(Play, ANewPlayerTapsTheMonsterAndTheCoinsComeIn) {
    launch();
    saveShot("first_battle");
    ASSERT_TRUE(battle().curMonster());
    tapMonsterUntil([&] { return user().gold.gteN(5); });
    saveShot("after_taps");
}

}  // namespace ostrevan
