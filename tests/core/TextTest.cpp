#include "core/text/Formatters.h"

#include "core/text/TextLog.h"
#include "core/text/Translate.h"
#include "core/user/BaseUserData.h"
#include "core/user/CurrentUser.h"
#include "core/utils/CapabilitiesChecker.h"
#include "platform/runtime/Log.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {
namespace {

using Text = RuntimeTest;
/// What came out, and what should have.
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

void expectAll(Cases cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

/// An MO file with one entry.
Catalogue catalogueOf(const std::string& id, const std::string& translation) {
    const std::size_t words[] = {0x950412de, 0, 1, 28, 36, 0, 0, id.size(), 44, translation.size(), 45 + id.size()};
    std::string bytes;
    for (const std::size_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    return Catalogue(bytes + id + '\0' + translation + '\0');
}

TEST_F(Text, AmountsSwitchFormAtEachThreshold) {
    for (const auto& [amount, shown] : Cases{{"0.9", "0"},
                                             {"99999", "99,999"},
                                             {"100000", "100K"},
                                             {"1234567.9", "1,234K"},
                                             {"12345678", "12,345K"},
                                             {"123456789", "123M"},
                                             {"2.3e20", "230Q"},
                                             {"1e23", "100s"},
                                             {"1.2345e67", "12,345*"},
                                             {"1.2349e68", "1.234e68"},
                                             {"1.7976e308", "1.797e308"},
                                             {"1.5e309", "1.500e309"},
                                             {"1e400", "1.000e400"},
                                             {"-1234", "-1,234"},
                                             {"-0.5", "0"},
                                             {"-2e400", "-2.000e400"},
                                             {"abc", "NaN"},
                                             {"Infinity", "Infinity"}})
        EXPECT_EQ(shortenNumber(BigNumber(amount)), shown) << amount;
    EXPECT_EQ(BigNumberFormatter::shortenBigNumberToFixed(BigNumber("1.259e400"), 2), "1.25e400");
}

TEST_F(Text, EveryWholeNumberBelowTheFirstSuffixShowsAsItself) {
    for (int amount = 0; amount < 100'000; ++amount) {
        const BigNumber reloaded(BigNumber(amount).toString());
        ASSERT_EQ(shortenNumber(BigNumber(amount)), NumberFormatter::commaFormat(amount));
        ASSERT_EQ(shortenNumber(reloaded), NumberFormatter::commaFormat(amount));
    }
    EXPECT_EQ(shortenNumber(229.999999999), "229");
}

TEST_F(Text, AmountsFollowThePlayersStyle) {
    struct Player : BaseUserData {
        NumberStyle numberStyle() const override { return {.groupSeparator = ' ', .isScientific = true}; }
    } player;
    CurrentUser::setInstance(player);
    EXPECT_EQ(shortenNumber(1234567), "1 234K");
    BigNumberFormatter::setUserData(&player);
    expectAll({{shortenNumber(1999999), "1.999e6"}, {shortenNumber(12345), "12345"}});
}

TEST_F(Text, NumbersAndDurations) {
    using namespace TimeFormatter;
    expectAll({
        {NumberFormatter::pad(7, 4), "0007"},
        {NumberFormatter::commaFormat(-1234.5, 4), "-1,234.5,000"},
        {StringFormatter::colorize("{color}", "#F00"), "<font color='#F00'>{color}</font>"},
        {formatTime(59.9), "00:59"},
        {formatTime(3661), "01:01:01"},
        {formatTime(90000), "25:00:00"},
        {formatTime(-1), "00:00"},
        {formatTime(UNSET), "00:00"},
        {formatTimeDescriptive(3661), "1h 1m 1s"},
        {formatTimeDescriptive(3600), "1h "},
        {formatTimeDescriptive(0), ""},
        {formatTimeDescriptive(172799), "47h 59m 59s"},
        {formatTimeDescriptive(172800), "3 days"},
        {formatTimeDescriptive(-1), "0 s"},
        {formatTimeSimple(60), "60 seconds"},
        {formatTimeSimple(61), "1 minutes"},
        {formatTimeSimple(3660), "1 hours"},
        {formatTimeSimple(86400), "24 hours"},
        {formatTimeSimple(90000), "1 days"},
        {formatTimeSimple(1.5, 60, 60, 24, true), "1.5s"},
    });
    setTextStrings("Sekunden", "Minuten", "Stunden", "Tage");
    EXPECT_EQ(formatTimeSimple(120), "2 Minuten");
}

TEST(Printf, FillsPlaceholdersAndLeavesTheRest) {
    const CalendarDate noon{2015, 2, 7, 12, 5, 9};
    expectAll({
        {printf("%d% of the way to Lvl. %s", 42.7, 5), "42% of the way to Lvl. 5"},
        {printf("%s and %s", "a"), "a and "},
        {printf("%%s %1 %n %123d 100%", "a"), "%a %1 %n %123d 100%"},
        {printf("%05d|%3s|%12s|%.2f", 42, "é", std::string("abc"), 3.14159), "00042|  é|         abc|3.14"},
        {printf("%s %d %f", BigNumber("1.5e400"), BigNumber(12), 0.5), "1.5e400 12 0.5"},
        {printf("%s%s", std::optional<int>(), true), "true"},
        {printf("%x %X %x %d", 255, 255, -255, 4294967297.0), "0xff  0x-ff 1"},
        {printf("50%off %d %.1f %x"), "5000ff 0 0.0 0x0"},
        {printf("%(name)s is %(age)d", NamedArgs{{"name", "Ann"}, {"age", 30}}), "Ann is 30"},
        {printf("%(a)s %s", "x"), "%(a)s "},
        {printf("%D.%m.%y %I:%M %p%H", noon, noon, noon, noon, noon, noon, 5), "7.3.15 12:5 p.m"},
    });

    std::string many;
    for (int count = 0; count < 10'002; ++count)
        many += "%s";
    EXPECT_EQ(printf(many), "%s");
}

TEST(TapWords, ReplaceTheFirstOfEachClickWord) {
    expectAll({{withTapWords("Clickables Clicked This Transcend"), "Tappables Tapped This Transcend"},
               {withTapWords("Click, then Click again"), "Tap, then Click again"},
               {withTapWords("clicked, clicking, click, CPS, cps"), "tapped, tapping, tap, TPS, cps"}});
}

TEST_F(Text, IsLookedUpUnderItsTapForm) {
    EXPECT_EQ(_("Click Damage: %s", 5), "Click Damage: 5");
    CapabilitiesChecker::setMobileStrings(true);
    EXPECT_EQ(_("Click Damage: %s", 5), "Tap Damage: 5");
    installCatalogue(catalogueOf("Tap Damage: %s", "Tippschaden: %s"));
    EXPECT_EQ(_("Click Damage: %s", 5), "Tippschaden: 5");
    EXPECT_EQ(lookUpTranslation("Click Damage: %s"), "Click Damage: %s");
}

TEST_F(Text, IsLoggedOnceForTheTranslators) {
    for (const char* text : {"Hire", "", "Say \"a\"\n\n\r\nb", "Hire"})
        _(text);
    const LogCapture log;
    EXPECT_EQ(_("show"), "");
    EXPECT_EQ(TextLog::getInstance().translationStrings().size(), 2u);
    EXPECT_TRUE(log.contains(R"(msgid "Say \"a\"\n\nb")")) << log.text();
    EXPECT_TRUE(log.contains(R"(msgstr "A1")"));
}

}  // namespace

}  // namespace ostrevan
