/*
 * Replays a fixed set of awkward inputs through the fuzz checks as ordinary tests. Each test hands
 * one check and its inputs to holdsFor(), which turns an exception into a test failure that shows
 * the input. The inputs mix empty, cut-off, wrongly typed and oversized data with a real mid-game
 * save, so that both the refusing and the accepting paths run.
 */
#include "FuzzChecks.h"

#include "platform/io/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ostrevan::fuzz {
namespace {

using namespace std::string_literals;

/// Runs the check on every input, naming the ones that break it.
void holdsFor(void (*check)(std::string_view), std::initializer_list<std::string> inputs) {
    // The try is inside the loop, so one failing input does not keep the rest from running.
    // Printing through PrintToString keeps raw bytes readable.
    for (const std::string& input : inputs)
        try {
            check(input);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << " for " << testing::PrintToString(input);
        }
}

TEST(FuzzFindings, SaveSlot) {
    // middleGameSlot() runs while the list is built, before the first check, so its use of the
    // shared game cannot disturb a check halfway.
    holdsFor(checkSaveSlot,
             {"", "{}", "[]", "{\"json\":null}", "{\"json\":\"{}\"}", "{\"json\":7}", "{\"json\":\"[1]\"}",
              "{\"json\":\"{\\\"gold\\\":\\\"1e400\\\",\\\"heroCollection\\\":3}\"}", "\xff\xfe{"s, middleGameSlot()});
}

TEST(FuzzFindings, SaveText) {
    // The first byte picks the form: 0 as it is, 1 sealed Base64, 2 sealed JSON.
    const std::string plain = "\x00plain text"s, unsealedSeparator = "\x00Vq7TesSar1nKx04e"s;
    // The form byte is added on its own because a raw string literal takes no escapes.
    const std::string record = std::string(1, '\x02').append(
        R"({"gold":"5e3","highestFinishedZone":12,"heroCollection":{"1":{"level":"x"}}})");
    // A slot wraps its record as text under "json"; the import takes the record itself, so it is
    // unwrapped here.
    const std::string middleGame = parseJson(middleGameSlot()).at("json").get<std::string>();
    holdsFor(checkSaveText, {"", plain, unsealedSeparator, "\x01!!not base64", "\x01", record, "\x02[1,2]",
                             "\x02{\"uid\":null}", std::string(1, '\x02').append(middleGame)});
}

TEST(FuzzFindings, Markup) {
    // Besides broken tags there are a character cut off in the middle, an accent that follows its
    // letter just before a tag, and a byte that is not UTF-8 inside an attribute.
    holdsFor(checkMarkup, {"", "<", "<font", "<font color='#12'>a</font>", "<b><b><b>x</b>", "a<br>b", "&am",
                           "&amp;lt;", "<font size='99999999999'>big</font>", "<a href='x>y'>z</a>", "\xe2\x82",
                           "x\xcc\x81<b>y</b>", "<font face=\"q\xff\">k</font>"});
}

TEST(FuzzFindings, ClanReply) {
    // Two zones of 1e308 add up to more than a double can hold, which tests the average. The last
    // input is no guild reply but serves as a table of damages.
    holdsFor(
        checkClanReply,
        {"", "<html>", "[]", "null", R"({"success": true})", R"({"success": true, "result": {"user": 1}})",
         R"({"success": true, "result": {"user": {}, "guild": {"memberUids": {"": "member"}},
                  "guildMembers": [{"uid": "", "highestZone": 1e308}, {"uid": "x", "highestZone": 1e308}]}})",
         R"({"success": true, "result": {"user": {}, "guild": {"guildMasterUid": "m", "memberUids": {"m": "member"}},
                  "guildMembers": {"a": {"uid": "m", "highestZone": "NaN"}}}})",
         R"({"m": 1e308, "n": -1e308, "o": "1e999"})"});
}

}  // namespace
}  // namespace ostrevan::fuzz
