/*
 * Checks how numbers, durations and messages become the text a player reads, from digit grouping
 * and suffixes to translated plural forms. Most cases are pairs of actual and expected text that
 * run through one shared comparison. The translation tests build the bytes of an MO file in
 * memory, parse them into a catalogue and install it before they look a text up. Formatting and
 * translation meet in the counts: a formatter returns the digits together with the value they
 * show, and the plural form is chosen from that value. User data, mobile wording, unit names and
 * the installed catalogue are global settings, so within a test the order of the calls matters.
 */
#include "core/text/Formatters.h"

#include "core/text/TextLog.h"
#include "core/text/Translate.h"
#include "core/user/BaseUserData.h"
#include "core/user/CurrentUser.h"
#include "core/utils/CapabilitiesChecker.h"
#include "platform/runtime/Log.h"
#include "support/runtime/TestRuntime.h"

#include <functional>

namespace ostrevan {
namespace {

using namespace std::string_literals;
using Text = RuntimeTest;
/// What came out, and what should have.
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// Compares with EXPECT_EQ, so a failing pair is reported and the pairs after it still run.
void expectAll(Cases cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

/// One message of an MO file: an id, and its translation. A text with a count has its singular and plural joined by
/// a NUL in the id, and its forms so joined in the translation; the empty id holds the header.
using Message = std::pair<std::string, std::string>;

// Lays the file out as a 28-byte header, a table for the ids, a table for the translations, and
// then all the texts. Entries keep the order they are given in; nothing is sorted here.
std::string moFile(const std::vector<Message>& messages) {
    const std::size_t count = messages.size();
    // Seven header words of 4 bytes each make 28 bytes, which is where the id table starts. A
    // table entry takes 8 bytes, so with 2 messages the translation table starts at 28 + 16 = 44.
    // The last two words declare an empty hash table.
    std::vector<std::size_t> words = {0x950412de, 0, count, 28, 28 + 8 * count, 0, 0};
    std::string texts;
    // The id pass has to come first, because the header places the id table ahead of the
    // translation table.
    for (const bool translations : {false, true})
        for (const auto& [id, translation] : messages) {
            const std::string& text = translations ? translation : id;
            // Each entry is a length and an offset from the start of the file. The texts begin
            // after both tables, so with one message the first is at 28 + 16 = 44. The length
            // leaves out the closing NUL, but the NUL still moves the next offset on by one.
            words.insert(words.end(), {text.size(), 28 + 16 * count + texts.size()});
            texts += text + '\0';
        }
    std::string bytes;
    // Writes the low 32 bits of each word, lowest byte first, whatever the byte order of the
    // machine that runs the test.
    for (const std::size_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    return bytes + texts;
}

/// An MO file with one entry.
Catalogue catalogueOf(const std::string& id, const std::string& translation) {
    return Catalogue(moFile({{id, translation}}));
}

// A suffix comes in once the number would reach 100,000 in the current unit: 12345678 is still
// 12,345K, but 123456789 would be 123,456K and so becomes 123M. Digits are cut, not rounded, as
// 1234567.9 giving 1,234K shows. Past the last suffix the mantissa keeps three decimals, also for
// amounts that a double cannot hold, such as 1e400.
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
    // Rounding would give 1.26e400; the extra digit is cut instead.
    EXPECT_EQ(BigNumberFormatter::shortenBigNumberToFixed(BigNumber("1.259e400"), 2), "1.25e400");
}

// Covers the whole range without suffixes, where an amount that lands a hair below its whole
// number would show one less.
TEST_F(Text, EveryWholeNumberBelowTheFirstSuffixShowsAsItself) {
    for (int amount = 0; amount < 100'000; ++amount) {
        // A round trip through text must not lose anything, or an amount would show differently
        // after it is read back.
        const BigNumber reloaded(BigNumber(amount).toString());
        // ASSERT ends the test at the first mismatch, where EXPECT could report up to 100,000 of
        // them.
        ASSERT_EQ(shortenNumber(BigNumber(amount)), NumberFormatter::commaFormat(amount));
        ASSERT_EQ(shortenNumber(reloaded), NumberFormatter::commaFormat(amount));
    }
    // A real fraction is still cut, however close it is to the next whole number.
    EXPECT_EQ(shortenNumber(229.999999999), "229");
}

// Unlike the short form, this one rounds to two decimals, with 0.125 going up to 0.13, and drops
// trailing zeros. From 100,000 on it changes to the short form, which cuts. The third column is
// the value that the shown text stands for: 123456.7 shows as 123K and therefore counts as 123000.
TEST_F(Text, ComputedRealsReadAsAPlayerExpects) {
    for (const auto& [value, shown, count] : std::initializer_list<std::tuple<double, std::string, double>>{
             {36.633249580710796, "36.63", 36.63},
             {30 + 6.63, "36.63", 36.63},
             {6.63, "6.63", 6.63},
             {3.9999999999999996, "4", 4},
             {2.2360679774997898, "2.24", 2.24},
             {0.999, "1", 1},
             {0.125, "0.13", 0.13},
             {0.1 + 0.2, "0.3", 0.3},
             {1.5, "1.5", 1.5},
             {1.05, "1.05", 1.05},
             {0.004, "0", 0},
             {0.009, "0.01", 0.01},
             {30, "30", 30},
             {-1234.5, "-1,234.5", -1234.5},
             {-0.001, "0", 0},
             {99999.994, "99,999.99", 99999.99},
             {123456.7, "123K", 123000},
             {74000000030, "74,000M", 74000000000},
             {1e300, "1.000e300", 1e300},
         }) {
        EXPECT_EQ(roundedAmount(value), shown) << value;
        EXPECT_EQ(roundedCount(value).text(), shown) << value;
        EXPECT_EQ(roundedCount(value).value(), count) << value;
    }
    // The overload for big numbers has to agree with the one for doubles, and has to cope with
    // exponents beyond a double and with NaN.
    expectAll({{roundedAmount(BigNumber("1.25e400")), "1.250e400"},
               {roundedAmount(BigNumber(12.3456)), "12.35"},
               {roundedAmount(NOT_A_NUMBER), "NaN"}});
}

// The two settings take effect at different points. With the current user set, the group separator
// changes but the K suffix stays; the scientific form appears once the formatter has been given
// the user data too. It also cuts, so 1999999 gives 1.999e6, and it leaves 12345 without a
// separator.
TEST_F(Text, AmountsFollowThePlayersStyle) {
    struct Player : BaseUserData {
        NumberStyle numberStyle() const override { return {.groupSeparator = NO_BREAK_SPACE, .isScientific = true}; }
    } player;
    CurrentUser::setInstance(player);
    EXPECT_EQ(shortenNumber(1234567), "1\u00A0234K");
    BigNumberFormatter::setUserData(&player);
    expectAll({{shortenNumber(1999999), "1.999e6"}, {shortenNumber(12345), "12345"}});
}

// The simple form moves to the next unit when a count exceeds its limit, not when it reaches it:
// 60 stays in seconds while 61 becomes 1 minutes, and 86400 is still 24 hours. Negative and unset
// durations count as zero in the clock form.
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
    // Replaces the unit words that the simple form uses, so it has to follow the cases above,
    // which expect the English ones.
    setTextStrings("Sekunden", "Minuten", "Stunden", "Tage");
    EXPECT_EQ(formatTimeSimple(120), "2 Minuten");
}

// A missing text argument gives nothing and a missing number gives zero, while an unknown
// placeholder stays as written. In "50%off" the %o is an octal placeholder and gives 00. Widths
// count characters rather than bytes, so the two-byte é gets two spaces to fill three places. %d
// wraps to 32 bits, which turns 4294967297 into 1.
TEST(Printf, FillsPlaceholdersAndLeavesTheRest) {
    // Months count from zero, so the 2 here is March and prints as 3.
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

    // Filling stops after 10,001 placeholders. Each of those becomes empty text, which leaves the
    // last of the 10,002 untouched.
    std::string many;
    for (int count = 0; count < 10'002; ++count)
        many += "%s";
    EXPECT_EQ(printf(many), "%s");
}

// Every click word is handled separately and replaced once, so the second "Click" of a text stays.
// Matching respects case: "CPS" changes and "cps" does not.
TEST(TapWords, ReplaceTheFirstOfEachClickWord) {
    expectAll({{withTapWords("Clickables Clicked This Transcend"), "Tappables Tapped This Transcend"},
               {withTapWords("Click, then Click again"), "Tap, then Click again"},
               {withTapWords("clicked, clicking, click, CPS, cps"), "tapped, tapping, tap, TPS, cps"}});
}

// With mobile wording on, the text changes to its tap form before the lookup, so a catalogue has
// to hold the tap form as its id. The plain lookup skips that step and returns the click form
// untranslated.
TEST_F(Text, IsLookedUpUnderItsTapForm) {
    EXPECT_EQ(_("Click Damage: %s", 5), "Click Damage: 5");
    CapabilitiesChecker::setMobileStrings(true);
    EXPECT_EQ(_("Click Damage: %s", 5), "Tap Damage: 5");
    installCatalogue(catalogueOf("Tap Damage: %s", "Tippschaden: %s"));
    EXPECT_EQ(_("Click Damage: %s", 5), "Tippschaden: 5");
    EXPECT_EQ(lookUpTranslation("Click Damage: %s"), "Click Damage: %s");
}

TEST(PluralForms, EachCatalogueChoosesItsFormByItsOwnRule) {
    // Builds a catalogue from a header alone and writes its number of forms followed by the form
    // chosen for each count, as in "2: 0 0 1". An empty fraction rule leaves its header line out
    // altogether.
    const auto formsOf = [](const std::string& rule, std::initializer_list<double> counts,
                            const std::string& fractions = "") {
        const std::string fractionLine = fractions.empty() ? "" : "X-Fraction-Plural: " + fractions + "\n";
        const Catalogue catalogue(moFile({{"", "Language: xx\nPlural-Forms: " + rule + "\n" + fractionLine}}));
        std::string forms = std::to_string(catalogue.pluralFormCount()) + ":";
        for (const double count : counts)
            forms += " " + std::to_string(catalogue.pluralForm(count));
        return forms;
    };
    // 103 leaves 3 after n%100 and takes form 3, and 111 leaves 11 and takes form 4, while 100 and
    // 102 fall through to form 5.
    const std::string arabic = "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
                               "n%100>=11 ? 4 : 5);";
    // 21 takes form 0, but 11 and 111 are excluded by n%100 and take form 2. A negative count goes
    // by its size, so -3 takes form 1 just as 3 would.
    const std::string russian = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                                "n%100>=20) ? 1 : 2);";
    // The rules between them use each kind of operator along with its precedence. For n = 3, n * 2
    // / 4 is 1 in whole numbers, which selects form 1. A result outside the declared forms becomes
    // form 0, as 5 does with two forms, and division by zero ends in form 0 too.
    expectAll({
        {formsOf(arabic, {0, 1, 2, 3, 10, 11, 99, 100, 102, 103, 111, 1.5, 1e30}), "6: 0 1 2 3 3 4 4 5 5 3 4 5 5"},
        {formsOf(russian, {1, 21, 11, 111, 2, 22, 12, 5, 0, -3, 2.5}), "3: 0 0 2 2 1 1 2 2 2 1 2"},
        {formsOf("nplurals=2; plural=(n > 1);", {0, 1, 2}), "2: 0 0 1"},
        {formsOf("nplurals=1; plural=0;", {0, 1, 2, 0.5}), "1: 0 0 0 0"},
        {formsOf("nplurals=4; plural=!(n - 1) ? 0 : n * 2 / 4 == 1 ? 1 : n + 1 > 9 ? 3 : 2;", {1, 2, 3, 4, 9, 0}),
         "4: 0 1 1 2 3 2"},
        {formsOf("nplurals=2; plural=n;", {0, 1, 5}), "2: 0 1 0"},
        {formsOf("nplurals=2; plural=n % 0 + n / 0;", {7}), "2: 0"},
        // A count with a fraction: the last form unless the header says otherwise.
        {formsOf(russian, {1.5, 21.5, 0.5}, "1"), "3: 1 1 1"},
        {formsOf(russian, {1.5, 5.25}, " last "), "3: 2 2"},
        {formsOf("nplurals=2; plural=(n > 1);", {0.5, 1.5, 2.5, 1, 2}, "whole"), "2: 0 0 1 0 1"},
        {formsOf(russian, {1.5, 2.5, 5.5, 11.5}, "whole"), "3: 0 1 2 2"},
    });
    // Without a rule of its own a catalogue follows English: form 0 for one, form 1 for everything
    // else, including zero.
    EXPECT_EQ(Catalogue(moFile({{"Yes", "Ja"}})).pluralForm(1), 0u) << "English, without a Plural-Forms";
    EXPECT_EQ(Catalogue().pluralForm(0), 1u);

    // No counts are passed, so the error has to come before a form is chosen. Rejected are zero
    // forms, unbalanced brackets, half a conditional, an unknown name, a stray semicolon, the two
    // parts in the wrong order, and nesting that is too deep.
    for (const std::string& rule :
         {"nplurals=0; plural=0;"s, "nplurals=2; plural=(n != 1;"s, "nplurals=2; plural=n ? 1;"s,
          "nplurals=2; plural=x;"s, "nplurals=2; plural=n;;"s, "plural=n; nplurals=2;"s,
          "nplurals=2; plural=" + std::string(100, '(') + "n" + std::string(100, ')') + ";"})
        EXPECT_THROW(formsOf(rule, {}), std::runtime_error) << rule;
    // The rule has three forms, numbered 0 to 2, so 3 is already out of range.
    for (const std::string& fractions : {"3"s, "-1"s, "first"s, "1x"s})
        EXPECT_THROW(formsOf(russian, {}, fractions), std::runtime_error) << fractions;
}

TEST_F(Text, WithACountTakesTheFormOfItsLanguage) {
    CapabilitiesChecker::setMobileStrings(true);
    // The count goes in already formatted, so the singular depends on what is shown:
    // 0.9999999999999999 shows as 1 and takes "Tap".
    const auto received = [](double count) {
        return _n("You received %s Click!", "You received %s Clicks!", roundedCount(count));
    };
    expectAll({{received(1), "You received 1 Tap!"},
               {received(0.9999999999999999), "You received 1 Tap!"},
               {received(2.5), "You received 2.5 Taps!"},
               {received(0), "You received 0 Taps!"}});

    // The s suffix makes the first piece of each sum a std::string; a bare literal would have '\0'
    // added to its pointer instead. The last entry has six forms, of which only form 1 holds text.
    installCatalogue(Catalogue(moFile({
        {"", "Plural-Forms: nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
             "n%100>=11 ? 4 : 5);\n"},
        {"You received %s Tap!"s + '\0' + "You received %s Taps!",
         "zero %s"s + '\0' + "one %s" + '\0' + "two %s" + '\0' + "few %s" + '\0' + "many %s" + '\0' + "other %s"},
        {"%s Level"s + '\0' + "%s Levels", '\0' + "one %s"s + '\0' + '\0' + '\0' + '\0'},
    })));
    std::string shown;
    // 3.9999999999999996 is shown as 4 and takes "few", while 1.5 keeps its fraction and takes the
    // last form.
    for (const double count : {0.0, 1.0, 2.0, 7.0, 42.0, 100.0, 1.5, 3.9999999999999996})
        shown += received(count) + ", ";
    EXPECT_EQ(shown, "zero 0, one 1, two 2, few 7, many 42, other 100, other 1.5, few 4, ");
    // An empty form falls back to the English text, so 2 gives "2 Levels", and so does an id that
    // the catalogue lacks. An empty singular gives empty text whatever the count.
    expectAll({{_n("%s Level", "%s Levels", roundedCount(1)), "one 1"},
               {_n("%s Level", "%s Levels", roundedCount(2)), "2 Levels"},
               {_n("%s Drell", "%s Drell", roundedCount(1)), "1 Drell"},
               {_n("", "%s Levels", roundedCount(2)), ""}});
}

TEST_F(Text, ACountTakesTheFormOfTheDigitsThatItsFormatterWrites) {
    installCatalogue(Catalogue(moFile({
        {"", "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
             "n%100>=20) ? 1 : 2);\nX-Fraction-Plural: 1\n"},
        {"%s Level"s + '\0' + "%s Levels", "%s one"s + '\0' + "%s few" + '\0' + "%s many"},
    })));
    // Doubles and big numbers go through separate overloads, which have to give the same digits
    // and the same form.
    const std::vector<std::pair<std::string, std::function<ShownCount(double)>>> formatters = {
        {"rounded", [](double count) { return roundedCount(count); }},
        {"rounded big", [](double count) { return roundedCount(BigNumber(count)); }},
        {"short", [](double count) { return shortCount(count); }},
        {"short big", [](double count) { return shortCount(BigNumber(count)); }},
        {"plain", [](double count) { return plainCount(count); }},
    };
    std::string shown;
    for (const auto& [name, formatter] : formatters) {
        shown += name + ":";
        // Rounded, 0.999 shows as 1 and takes "one"; short, it is cut to 0 and takes "many";
        // plain, it keeps its fraction and takes "few". 122999 shows as 122K, so the rule sees
        // 122000.
        for (const double count : {1.5, 0.999, 21.0, 122999.0})
            shown += " " + _n("%s Level", "%s Levels", formatter(count)) + ",";
        shown += " ";
    }
    EXPECT_EQ(shown, "rounded: 1.5 few, 1 one, 21 one, 122K many, rounded big: 1.5 few, 1 one, 21 one, 122K many, "
                     "short: 1 one, 0 many, 21 one, 122K many, short big: 1 one, 0 many, 21 one, 122K many, "
                     "plain: 1.5 few, 0.999 few, 21 one, 122999 many, ");
    // The value is too large for a double, yet a form must still be found for it.
    EXPECT_EQ(_n("%s Level", "%s Levels", shortCount(BigNumber("1e400"))), "1.000e400 many");
    // Dressing changes the text around the digits but not the value, so 5 still selects "many".
    EXPECT_EQ(_n("%s Level", "%s Levels",
                 roundedCount(5).dressed([](const std::string& digits) { return "<b>" + digits + "</b>"; })),
              "<b>5</b> many");
}

// The repeated "Hire" and the empty text add nothing to the log, which leaves two entries. Looking
// up "show" writes the entries out and returns empty text, and is not recorded itself.
TEST_F(Text, IsLoggedOnceForTheTranslators) {
    for (const char* text : {"Hire", "", "Say \"a\"\n\n\r\nb", "Hire"})
        _(text);
    // The capture has to exist before "show" is looked up, since that call does the writing.
    const LogCapture log;
    EXPECT_EQ(_("show"), "");
    EXPECT_EQ(TextLog::getInstance().translationStrings().size(), 2u);
    // In a raw string \n is a backslash and a letter, so this expects escaped output. The three
    // line breaks of the source text come out as two.
    EXPECT_TRUE(log.contains(R"(msgid "Say \"a\"\n\nb")")) << log.text();
    EXPECT_TRUE(log.contains(R"(msgstr "A1")"));
}

}  // namespace

}  // namespace ostrevan
