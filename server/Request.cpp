/*
 * Reads the fields of a request and refuses bad ones before a handler can use them. The accessors
 * build on each other: `text` finds the field and checks its encoding, and `token`, `line` and
 * `number` add their own limits.
 */
#include "server/Request.h"

#include "platform/io/Digests.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

#include <glib.h>
#include <openssl/sha.h>

namespace ostrevan::server {
namespace {

constexpr std::size_t MAX_TOKEN_BYTES = 200;
constexpr std::size_t MAX_NAME_CHARACTERS = 30;

}  // namespace

const std::string& Request::text(const char* field) const {
    const auto found = fields.find(field);
    require(found != fields.end(), Reason::BAD_REQUEST);
    const std::string& value = found->second;
    // A zero byte fails this test too, which matters to code that later reads the text as a C
    // string.
    require(g_utf8_validate_len(value.data(), value.size(), nullptr), Reason::BAD_REQUEST);
    return value;
}

const std::string& Request::token(const char* field) const {
    const std::string& value = text(field);
    require(!value.empty() && value.size() <= MAX_TOKEN_BYTES, Reason::BAD_REQUEST);
    return value;
}

// Length is measured after trimming and in characters, not bytes. Control characters, line breaks
// among them, are refused inside the text; the bytes of non-ASCII letters pass.
std::string Request::line(const char* field, std::size_t maxCharacters, const char* reason) const {
    const std::string_view value = trim(text(field));
    require(!value.empty() && characterCount(value) <= maxCharacters, reason);
    require(std::ranges::none_of(value, [](char c) { return g_ascii_iscntrl(c); }), Reason::BAD_REQUEST);
    return std::string(value);
}

std::string Request::name(const char* field) const {
    return line(field, MAX_NAME_CHARACTERS, Reason::BAD_NAME);
}

double Request::number(const char* field) const {
    const std::string& written = token(field);
    const double value = textToNumber(written);
    // Infinity and NaN fail the first test, and a field of nothing but blanks the last.
    require(std::isfinite(value) && value >= 0 && !trim(written).empty(), Reason::BAD_REQUEST);
    return value;
}

// The 32 raw bytes become 64 digits.
std::string digestOf(std::string_view secret) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return toHex(digest);
}

}  // namespace ostrevan::server
