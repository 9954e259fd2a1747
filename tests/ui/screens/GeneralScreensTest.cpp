/*
 * Checks the text that the statistics, number legend and patch notes screens build, by comparing
 * strings rather than anything drawn. The tests that need a player's record launch a game first,
 * change fields of that record and then build the statistics from it, handing in the present time
 * as an argument so that no clock is involved.
 */
#include "core/numbers/BigNumber.h"
#include "models/UserData.h"
#include "support/game/Play.h"
#include "support/runtime/TestRuntime.h"
#include "ui/screens/PatchNotes.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/SymbolHelpScreen.h"

#include <gmock/gmock.h>

#include <limits>

namespace ostrevan {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

std::string yellow(std::string_view value) {
    return "<font color='#FFE63B'>" + std::string(value) + "</font>";
}

}  // namespace

TEST(StatsText, LabelsKeepTheirColourValuesTurnYellowAndHeadingsBecomeGaps) {
    struct Case {
        const char* lines;
        std::string shown;
    };
    // Each piece between line breaks gives one line, even an empty last one, so "Kills\nBoss
    // Kills: 3\n" comes back with three breaks. The value's own leading space stays inside the
    // tag, after the space that follows the colon. The third case has a full-width colon, which
    // comes out as a plain one; its literal is split because "\x9A5" would be read as a single
    // escape.
    for (const auto& [lines, shown] : std::initializer_list<Case>{
             {"Kills\nBoss Kills: 3\n", "\nBoss Kills: " + yellow(" 3") + "\n\n"},
             {"Time: 1:30\n", "Time: " + yellow(" 1") + "\n\n"},  // the value ends at a second colon
             {"\xE5\x87\xBB\xE6\x9D\x80\xEF\xBC\x9A"
              "5",
              "\xE5\x87\xBB\xE6\x9D\x80: " + yellow("5") + "\n"},
             {"Kills 5\n", "\n\n"},  // a translation without a colon shows as an empty line
             {"", "\n"},
         })
        EXPECT_EQ(StatsScreen::colourValues(lines), shown) << lines;
}

TEST_F(Play, StatsShowTheRecordWithSoulsOnlyOnceTheyMatter) {
    launch();
    UserData& record = user();
    // Half a kill tells rounding up, to 3, from rounding to the even neighbour, which would give
    // 2.
    record.totalKills = 2.5;
    record.zorvaneClicks = 1;
    record.lifetimeZorvaneClicks = 1461;
    // The time is in milliseconds: 3,723 seconds are 3,600 + 120 + 3, hence 1h 2m 3s.
    std::string lines = StatsScreen::statsLines(record, record.creationTimestamp + 3'723'000);
    EXPECT_THAT(lines, HasSubstr("Zorvanes Used This World: 1 time\n")) << "a count, without a plus";
    EXPECT_THAT(lines, HasSubstr("Lifetime Zorvanes Used: 1,461 times\n"));
    EXPECT_THAT(lines, HasSubstr("Monster Kills: 3\n")) << "fractional kills are rounded";
    EXPECT_THAT(lines, HasSubstr("Zorvanes Used This Transcend: 1 / 20\n"));
    EXPECT_THAT(lines, HasSubstr("This Transcend: 0 / 25\n"));
    EXPECT_THAT(lines, HasSubstr(": 1h 2m 3s\n")) << "the time since the record began";
    EXPECT_THAT(lines, Not(HasSubstr("Tessarins:")));
    EXPECT_THAT(lines, Not(HasSubstr("worth")));

    record.heroSouls = BigNumber(4);
    lines = StatsScreen::statsLines(record, record.creationTimestamp);
    EXPECT_THAT(lines, HasSubstr("Tessarins: 4\n"));
    EXPECT_THAT(lines, HasSubstr("Tessarins when you Transcend)"));
}

TEST_F(Play, StatsNameASavedRarityOutsideTheKnownOnesAsTheNearest) {
    launch();
    // Values below 1 fall to the first name and those above 8 to the last. NaN needs a case of its
    // own, as it compares false with both bounds and would pass through a plain clamp.
    for (const auto& [rarity, name] :
         std::initializer_list<std::pair<double, const char*>>{{1, "Common"},
                                                               {0, "Common"},
                                                               {-3, "Common"},
                                                               {8, "Transcendent"},
                                                               {9, "Transcendent"},
                                                               {std::numeric_limits<double>::quiet_NaN(), "Common"}}) {
        user().rarestMercenaryEver = rarity;
        EXPECT_THAT(StatsScreen::statsLines(user(), 0), HasSubstr(std::string("Rarest Mercenary Ever: ") + name))
            << rarity;
    }
}

TEST_F(RuntimeTest, TheSymbolLegendNamesEachSuffixByTheOneBefore) {
    const std::string legend = SymbolHelpScreen::legendText();
    EXPECT_THAT(legend, StartsWith("Legend of Large Numbers\n1K \t= \t1,000 \t= \tOne Thousand\n"));
    EXPECT_THAT(legend, HasSubstr("1M \t= \t1,000K \t= \tOne Million\n"));
    EXPECT_THAT(legend, HasSubstr("1* \t= \t1,000& \t= \tOne Vigintillion\nA lot \t> \t1,000* \t< \tA lot"));
    // The count catches a suffix lost or added in the middle of the legend, which the checks above
    // would miss.
    EXPECT_EQ(std::ranges::count(legend, '\n'), 22);
}

TEST_F(RuntimeTest, PatchNotesLeadWithThisVersionAndSpaceTheirLines) {
    // One break goes before the added line and one after it. The version line added to an empty
    // text is thus "\n1.0.2\n", and the next line follows a blank one.
    EXPECT_EQ(PatchNotes::addLine("a", "b"), "a\nb\n");
    EXPECT_THAT(PatchNotes::getPatchNotes(), StartsWith("\n1.0.2\n\n- "));
    const std::string transcendence = PatchNotes::getTranscendenceNotes();
    // Eight lines with two breaks apiece make 16.
    EXPECT_EQ(std::ranges::count(transcendence, '\n'), 16) << "eight lines";
    EXPECT_THAT(transcendence, HasSubstr("color='#0000FF'"));
}

}  // namespace ostrevan
