#pragma once

#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>
#include <ostream>

namespace ostrevan {

inline void PrintTo(const BigNumber& number, std::ostream* out) {
    *out << number.toString();
}

/// Equal but for rounding dust. Use it as `EXPECT_TRUE(isAbout(gold, 1500))`.
testing::AssertionResult isAbout(const BigNumber& actual, const BigNumber& expected, double tolerance = 1e-9);

/// A new player on `smallTables()`, with no screen.
class RulesTest : public RuntimeTest {
protected:
    RulesTest() { launch(); }

    static UserData& user() { return currentUser(); }
    static Hero& hero(int id) { return user().heroCollection->getById(id); }

    /// Both are free of charge and recalculate.
    static void setHeroLevel(int id, int level);
    static void setAncient(int id, const BigNumber& level);
    /// Changes one value of the static data until the next launch.
    static void setCell(std::string_view table, int id, std::string_view column, const Json& value);

    /// Quits without saving and starts again from whatever the slot holds.
    void launch();
    void saveAndRelaunch();
};

}  // namespace ostrevan
