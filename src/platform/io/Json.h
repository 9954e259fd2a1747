#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON from a file or a server can hold anything, so it is read through these accessors, none of which can fail.
// A source file that makes or walks a document also includes <nlohmann/json.hpp>.

namespace ostrevan {

using Json = nlohmann::json;

/// Its message says where the text went wrong, and never quotes it.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int MAX_JSON_DEPTH = 64;

/// Strict: throws `JsonError` for anything but one whole value, nested at most `MAX_JSON_DEPTH` deep.
Json parseJson(std::string_view text);
/// Null where `parseJson` would throw.
Json parseJsonOrNull(std::string_view text);

/// Compact text. Numbers take their shortest form, or null when not finite; bytes that are not UTF-8 are replaced.
std::string writeJson(const Json& value);

/// Null when `object` is no object or lacks the member.
const Json& member(const Json& object, std::string_view key);
bool hasMember(const Json& object, std::string_view key);

/// A number as it is, a text as `textToNumber` reads it, true as 1, false and null as 0, anything else as NaN.
double asNumber(const Json& value);
/// A text as it is, null as the empty text, anything else as `writeJson` writes it.
std::string asText(const Json& value);
/// False for null, false, 0 and the empty text.
bool isTruthy(const Json& value);

}  // namespace ostrevan
