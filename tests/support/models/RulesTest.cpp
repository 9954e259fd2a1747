/*
 * Sets up a rule's conditions by writing straight to the live player or its tables, past every
 * price and check, and restarts the game between them.
 */
#include "support/models/RulesTest.h"

#include "models/ancients/Ancients.h"
#include "models/save/SaveManager.h"
#include "support/models/HeadlessGame.h"
#include "support/models/SmallTables.h"

#include <cmath>

namespace ostrevan {

// The tolerance is relative: at 1e-9, 1500 may be off by 0.0000015. Equality goes first, so that
// zero against zero passes without a division.
testing::AssertionResult isAbout(const BigNumber& actual, const BigNumber& expected, double tolerance) {
    if (actual == expected || std::abs(actual.divide(expected).numberValue() - 1) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.toString() << " is not about " << expected.toString();
}

void RulesTest::setHeroLevel(int id, int level) {
    hero(id).level = level;
    user().attributes().recalculate();
}

void RulesTest::setAncient(int id, const BigNumber& level) {
    auto ancient = std::make_shared<Ancient>(id);
    ancient->uid = id;
    ancient->level = level;
    user().ancients->ancients[id] = std::move(ancient);
    user().attributes().recalculate();
}

// Unlike the two setters above, this does not recalculate the attributes.
void RulesTest::setCell(std::string_view table, int id, std::string_view column, const Json& value) {
    StaticData::instance().setCell(table, id, column, value);
}

void RulesTest::launch() {
    restartRuntime();
    startHeadlessGame(smallTables());
}

void RulesTest::saveAndRelaunch() {
    // An `EXPECT`, so the relaunch goes ahead even when saving failed.
    EXPECT_TRUE(SaveManager::save());
    launch();
}

}  // namespace ostrevan
