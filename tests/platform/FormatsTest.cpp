/*
 * Checks the text and byte formats on small inputs: JSON in and out, digests, base64 and
 * translation catalogues. Much of it is about refusal, as damaged input must end in an exception
 * or an empty result rather than a partial one.
 */
#include "platform/io/Catalogue.h"
#include "platform/io/Digests.h"
#include "platform/io/Json.h"
#include "platform/runtime/NumberText.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using namespace std::string_literals;

TEST(Json, RefusesAnythingButOneWholeShallowValueWithoutQuotingIt) {
    // The s suffix keeps the zero byte inside its string, so the text after it counts as a second
    // piece. The last input is well formed but nested 100,000 deep.
    for (const std::string& text : {""s, R"({"secret":)"s, R"({"secret":1,})"s, "{secret:1}"s, "1 2"s, "1e999"s,
                                    "{}\0secret"s, std::string(100'000, '[') + std::string(100'000, ']')}) {
        try {
            parseJson(text);
            ADD_FAILURE() << "accepted " << text.substr(0, 20);
        } catch (const JsonError& error) {
            // An error message may end up in a log, so it must not carry any of the input.
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
    // Brackets inside a string do not count as nesting, not even after an escaped quote.
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(200, '[') + '"').is_string());
}

TEST(Json, WritesNumbersShortestAndSurvivesBadText) {
    const Json document = {{"a", 5.0}, {"b", {NOT_A_NUMBER, 1e21, true}}, {"c\"", "x\n\xFF"}, {"d", Json::object()}};
    // NaN has no JSON form and becomes null, and the byte that is not UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(writeJson(document), "{\"a\":5,\"b\":[null,1e+21,true],\"c\\\"\":\"x\\n\uFFFD\",\"d\":{}}");
}

TEST(Json, AccessorsAnswerForEveryKind) {
    const Json document = parseJson(R"({"text": "12", "zero": 0, "list": []})");
    EXPECT_EQ(asNumber(member(document, "text")), 12);
    // A value without a numeric reading gives NaN, and looking for a member inside a number gives
    // empty text instead of throwing.
    EXPECT_TRUE(std::isnan(asNumber(member(document, "list"))));
    EXPECT_EQ(asText(member(member(document, "zero"), "deeper")), "");
    EXPECT_FALSE(isTruthy(member(document, "zero")));
    EXPECT_TRUE(isTruthy(member(document, "list")));
}

TEST(Digests, MatchKnownValues) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (auto [bytes, text] : {std::pair{""s, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xFF\0"s, "AP8A"}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // In turn: no padding, padding in the middle, a foreign character, nothing but padding, and a
    // space where padding belongs.
    for (const char* text : {"Zg", "Z=g=", "Z!==", "====", "Zm8 "})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

TEST(Catalogue, TranslatesAndRefusesEveryTruncation) {
    std::string file;
    // The eleven words take 44 bytes, so "Yes" starts at 44 with length 3 and, after its zero
    // byte, "Ja" at 48 with length 2. The pairs saying so start at bytes 28 and 36.
    for (const std::uint32_t word : {0x950412DEu, 0u, 1u, 28u, 36u, 0u, 0u, 3u, 44u, 2u, 48u})
        file.append(reinterpret_cast<const char*>(&word), sizeof word);
    file += "Yes\0Ja"s;

    EXPECT_EQ(Catalogue(file).translate("Yes"), "Ja");
    EXPECT_EQ(Catalogue(file).translate("No"), "No");
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(Catalogue(file.substr(0, size)), std::runtime_error) << size;
}

}  // namespace
}  // namespace ostrevan
