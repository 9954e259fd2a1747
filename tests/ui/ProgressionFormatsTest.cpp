/*
 * Checks small formatting and lookup functions of the progression panels against tables of input
 * and expected text. They cover the skill countdown, the order of the action bar, the bulk
 * quantity for ancients and the price of a summon. No game is launched. The tables concentrate on
 * the limits where a format changes.
 */
#include "core/numbers/BigNumber.h"
#include "support/runtime/TestRuntime.h"
#include "ui/panels/ancients/AncientEntry.h"
#include "ui/panels/skills/ActionBarUI.h"
#include "ui/popups/AncientChoiceScreen.h"

#include <gtest/gtest.h>

namespace ostrevan {

using SkillCountdown = RuntimeTest;

// A larger unit is used only when more than one of it remains. Exactly one hour therefore reads
// 60m0s, and 61 minutes read 1h60s because the one minute left stays in seconds. At most two units
// are shown, so 3h59m59s loses its seconds. Below an hour fractions are dropped, and one
// millisecond reads 00:00.
TEST_F(SkillCountdown, ReadsMinutesAndSecondsBelowAnHourAndTwoUnitsAbove) {
    constexpr double SECOND = 1000;
    constexpr double MINUTE = 60 * SECOND;
    constexpr double HOUR = 60 * MINUTE;
    struct Case {
        double remainingMs;
        const char* shown;
    };
    for (const auto [remaining, shown] : std::initializer_list<Case>{{1, "00:00"},
                                                                     {9 * MINUTE + 5 * SECOND, "09:05"},
                                                                     {59 * MINUTE + 59 * SECOND, "59:59"},
                                                                     {HOUR, "60m0s"},
                                                                     {61 * MINUTE, "1h60s"},
                                                                     {2 * HOUR, "2h0s"},
                                                                     {3 * HOUR + 59 * MINUTE + 59 * SECOND, "3h59m"},
                                                                     {7 * HOUR + MINUTE, "7h60s"},
                                                                     {7 * HOUR + 59 * MINUTE, "7h59m"}})
        EXPECT_EQ(skillCountdownText(remaining), shown) << remaining;
}

TEST(ActionBarPositions, RunInTheOrderOfTheHeroesThatUnlockTheSkills) {
    const int skills[] = {1, 2, 3, 4, 6, 8, 7, 5, 9};
    // Positions count from one and the array from zero, hence the shift by one.
    for (int position = 1; position <= 9; ++position)
        EXPECT_EQ(ActionBarUI::getSkillIdInPosition(position), skills[position - 1]) << position;
    EXPECT_EQ(ActionBarUI::getSkillIdInPosition(0), 0) << "keypad 0 presses nothing";
    EXPECT_EQ(ActionBarUI::getSkillIdInPosition(10), 0);
}

TEST(AncientPurchaseQuantity, GrowsTenfoldWithEachDigitOfTheLevelPastTheFifth) {
    struct Case {
        double level;
        int toggle;
        const char* levels;
    };
    // 99,999 has five digits and leaves the toggle as it is. 250,000 has six, so x1 becomes 10 and
    // x10000 becomes 1e5. 4e7 has eight, three past the fifth, so x100 becomes 100 times 1000.
    for (const auto [level, toggle, levels] : std::initializer_list<Case>{{3, 1, "1"},
                                                                          {3, 10, "10"},
                                                                          {99'999, 10'000, "10000"},
                                                                          {250'000, 1, "10"},
                                                                          {250'000, 10'000, "1e5"},
                                                                          {4e7, 100, "1e5"}})
        EXPECT_EQ(ancientPurchaseQuantity(BigNumber(level), toggle).toString(), levels) << level << " x" << toggle;
}

TEST(SummonPrice, ShowsWholeDigitsWithoutRoundingDustBelowAHundredThousand) {
    struct Case {
        BigNumber price;
        const char* shown;
    };
    // The first price is 1667.0000000000002, whose tail must not show. 70,000 is still written
    // out, while 100,000 is already in exponent form.
    for (const auto& [price, shown] : std::initializer_list<Case>{{BigNumber::fromParts(1.6670000000000002, 3), "1667"},
                                                                  {BigNumber(1), "1"},
                                                                  {BigNumber(70'000), "70000"},
                                                                  {BigNumber(100'000), "1e5"},
                                                                  {BigNumber(5'200'000), "5.2e6"}})
        EXPECT_EQ(AncientChoiceScreen::priceText(price), shown) << price.toString();
}

}  // namespace ostrevan
