/*
 * Checks the small helpers that the rest of the game leans on: holiday windows, device checks,
 * searching and sorting, random picks, splitting totals, rounding and debug output. Most tests
 * call a helper directly and compare its result. The holiday and device tests first change the
 * clock or the device, which the helpers then read. The cases sit on boundaries, such as the first
 * and last day of a window, a tie or an empty collection.
 */
#include "core/utils/MiscUtils.h"

#include "core/utils/CapabilitiesChecker.h"
#include "core/utils/Debug.h"
#include "core/utils/HolidayChecker.h"
#include "core/utils/MathUtils.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "support/runtime/TestRuntime.h"

#include <ctime>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using Utils = RuntimeTest;

TEST_F(Utils, HolidaysIncludeBothEndsOfTheirWindows) {
    using namespace HolidayChecker;
    // Sets the clock to noon on the given day and returns one letter for every holiday in force,
    // so an unexpected overlap shows up as an extra letter.
    const auto holidaysOn = [&](int month, int day) {
        // Months count from zero and years from 1900, so 125 is 2025. The time is local, and noon
        // keeps the date right even if daylight saving shifts it by an hour.
        std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = 125};
        clock().setWallClock(static_cast<double>(std::mktime(&noon)) * 1000);
        // A bool serves as the repeat count, giving the letter once or not at all. Braces in place
        // of the parentheses would make a list of two characters.
        return std::string(isHalloween(), 'H') + std::string(isChristmas(), 'C') + std::string(isLunarNewYear(), 'L') +
               std::string(isValentines(), 'V') + std::string(isEaster(), 'E');
    };
    // Valentine's lies inside the lunar new year window and displaces it: the 12th and 16th of
    // February give L, the 13th and 15th give V. The Christmas window runs across the turn of the
    // year.
    for (const auto& [month, day, holidays] : std::initializer_list<std::tuple<int, int, const char*>>{{10, 19, ""},
                                                                                                       {10, 20, "H"},
                                                                                                       {11, 5, "H"},
                                                                                                       {11, 6, ""},
                                                                                                       {12, 31, "C"},
                                                                                                       {1, 2, "C"},
                                                                                                       {1, 3, ""},
                                                                                                       {2, 12, "L"},
                                                                                                       {2, 13, "V"},
                                                                                                       {2, 15, "V"},
                                                                                                       {2, 16, "L"},
                                                                                                       {4, 2, "E"}})
        EXPECT_EQ(holidaysOn(month, day), holidays) << month << '/' << day;
    // Switching holidays off overrides the date; the same day gave C above.
    setEnabled(false);
    EXPECT_EQ(holidaysOn(12, 31), "");
}

TEST_F(Utils, OnlyPhonesAreMobile) {
    for (const Device device : {Device::Android, Device::IOS, Device::Desktop}) {
        setDevice(device);
        // Restarting after the change makes the checks see a runtime that began on the new device.
        restartRuntime();
        EXPECT_EQ(CapabilitiesChecker::isMobile(), device != Device::Desktop);
        EXPECT_EQ(CapabilitiesChecker::isIOS(), device == Device::IOS);
    }
}

// Damage 9 occurs twice and one entry is NaN, so ties and unordered values are both covered.
// Descending order gives c with 10, then a and d in key order, and puts the NaN last.
TEST_F(Utils, CollectionsAreSearchedAndSortedByAField) {
    struct Member {
        char name;
        double damage;
    };
    const std::map<int, Member> clan{{1, {'a', 9}}, {2, {'b', NOT_A_NUMBER}}, {3, {'c', 10}}, {4, {'d', 9}}};
    std::string order;
    for (const Member& member : MiscUtils::sortObject(clan, &Member::damage, MiscUtils::SortOrder::Descending))
        order += member.name;
    EXPECT_EQ(order, "cadb");
    // For a value that occurs twice, this search returns the first match and the one below returns
    // the last. A value that is not there gives an empty result.
    EXPECT_EQ(Search::searchObject(clan, &Member::damage, 9)->name, 'a');
    EXPECT_EQ(MiscUtils::searchCollection(clan, &Member::damage, 9)->name, 'd');
    EXPECT_FALSE(Search::searchObject(clan, &Member::name, 'z'));
    // Reduces the four members to the distinct results of the function. NaN > 9 is false, so b
    // falls in with a and d.
    EXPECT_THAT(Search::countUniqueProperties(clan, [](const Member& member) { return member.damage > 9; }),
                ElementsAre(false, true));
}

// Three items have six orders. If all are equally likely, the chance that 200 rounds miss one of
// them is about 6 * (5/6)^200, far below one in a billion.
TEST_F(Utils, PicksAndShufflesReachEveryOutcome) {
    std::set<int> picks;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        picks.insert(*MiscUtils::chooseInObject(std::map<int, int>{{1, 10}, {5, 50}}));
        std::vector list{1, 2, 3};
        orders.insert(MiscUtils::shuffleArray(list));
    }
    EXPECT_THAT(picks, ElementsAre(10, 50));
    EXPECT_EQ(orders.size(), 6u);
    // An empty map gives an empty result instead of a pick.
    EXPECT_FALSE(MiscUtils::chooseInObject(std::map<int, int>()));
}

// Goes through all totals up to 500, including those smaller than the number of parts, where some
// shares are zero. The big-number version must match the plain one share by share.
TEST_F(Utils, SharesAddUpToTheTotal) {
    for (int parts = 1; parts <= 9; ++parts) {
        for (int total = 0; total <= 500; ++total) {
            std::vector<double> big;
            for (const BigNumber share : MiscUtils::getEvenlyPartitionedGroupOfIntegerBigNumbers(parts, total))
                big.push_back(std::round(share.numberValue()));
            ASSERT_EQ(big, MiscUtils::getEvenlyPartitionedGroupOfIntegers(parts, total));
            ASSERT_EQ(MiscUtils::sum(big), total);
        }
    }
    // 10 over 4 gives 2 each with 2 left over, and the leftovers go to the first shares.
    EXPECT_THAT(MiscUtils::getEvenlyPartitionedGroupOfIntegers(4, 10), ElementsAre(3, 3, 2, 2));
}

// 11 and 113 take "th" although they end in 1 and 3, while 101 takes "st". Zero has no suffix.
TEST_F(Utils, SmallSums) {
    for (const auto& [number, suffix] : std::initializer_list<std::pair<int, const char*>>{
             {0, ""}, {1, "st"}, {11, "th"}, {22, "nd"}, {23, "rd"}, {101, "st"}, {113, "th"}})
        EXPECT_EQ(MiscUtils::getOrdinalSuffix(number), suffix);
    EXPECT_EQ(MiscUtils::commaFormat(-123456), "-123,456");
    EXPECT_EQ(FormatArg(MiscUtils::convertMySQLTimeStampToASDate("2015-03-07 23:59:01")).text(), "2015-03-07 23:59:01");
    // A date without a time is refused, not read as midnight.
    EXPECT_FALSE(MiscUtils::convertMySQLTimeStampToASDate("2015-03-07"));
    EXPECT_EQ(MiscUtils::oscillate(15, 10), 0.5);
    // Ties go upwards, not away from zero: 1.25 becomes 1.3, but -2.5 becomes -2.
    EXPECT_EQ(MathUtils::roundNumber(1.25, 1), 1.3);
    EXPECT_EQ(MathUtils::roundNumber(-2.5, 0), -2);

    struct Point {
        double x, y;
    };
    // The corner (3, 4) lies exactly 5 from the centre, so a radius of 5 just touches it and
    // counts as a hit, while 4.9 falls short.
    EXPECT_EQ(MathUtils::intersectCircleAABB<Point>({0, 0}, 5, {3, 4}, {9, 9})->y, 4);
    EXPECT_FALSE(MathUtils::intersectCircleAABB<Point>({0, 0}, 4.9, {3, 4}, {9, 9}));
}

// The private key sits inside a nested object and the password hash at the top level, so leaving
// them out has to work at every depth.
TEST_F(Utils, DebugOutputLeavesSecretsOut) {
    const Json record = parseJson(R"({"a":1,"account":{"id":2,"privateKey":"hush"},"passwordHash":"hush"})");
    const LogCapture log;
    Debug::traceObject(record);
    EXPECT_TRUE(log.contains("    ->id : 2"));
    EXPECT_FALSE(log.contains("hush"));
    // Nested objects are written as JSON, without their secret fields, and every field is followed
    // by a comma and a space, including the last.
    EXPECT_EQ(Debug::stringifyObject(record), R"(a:1, account:{"id":2}, )");
    // Here the record is JSON text held in a string inside other JSON, so the filter has to look
    // into strings as well.
    EXPECT_THAT(Debug::loggable(writeJson({{"save", writeJson(record)}})), testing::Not(testing::HasSubstr("hush")));
}

}  // namespace

}  // namespace ostrevan
