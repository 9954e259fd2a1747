/*
 * Reads JSON text strictly into nlohmann documents, writes them back compactly, and turns single
 * values into numbers, texts or truth values. Parsing scans the raw text for nesting and zero
 * bytes before the library sees it, and the library's own exceptions become `JsonError`. Writing
 * recurses through `write`, which spells floats and plain texts itself and leaves the rest to
 * `dump`.
 */
#include "platform/io/Json.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// Copying, comparing and writing a document all recurse, so depth is refused before one is built.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\0') throw JsonError("JSON holds a zero byte at " + std::to_string(at));
        if (c == '"') inString = !inString;
        if (inString) {
            // Skips the escaped character, so `\"` does not end the string. In `["]\"["]` only the
            // outer brackets count and the depth peaks at 1.
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_JSON_DEPTH) throw JsonError("JSON is nested too deeply");
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets can take this below zero, which does no harm because the
            // parser rejects such text afterwards.
            --depth;
        }
    }
}

void writeText(const std::string& text, std::string& out) {
    // Printable ASCII without quote or backslash needs no escaping and skips building a document.
    // Bytes of 0x80 and up fail this range whether `char` is signed or not, so they reach `dump`,
    // which can replace invalid UTF-8.
    const bool isPlain =
        std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (isPlain)
        out.append(1, '"').append(text).append(1, '"');
    else
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(const Json& value, std::string& out) {
    if (value.is_structured()) {
        out += value.is_object() ? '{' : '[';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (entry != value.begin()) out += ',';
            if (value.is_object()) {
                writeText(entry.key(), out);
                out += ':';
            }
            write(*entry, out);
        }
        out += value.is_object() ? '}' : ']';
    } else if (value.is_string()) {
        writeText(value.get_ref<const std::string&>(), out);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        out += std::isfinite(number) ? numberToText(number) : "null";
    } else if (value.is_boolean()) {
        out += value.get<bool>() ? "true" : "false";
    } else {
        // Integers come here rather than through `double`, which would round those beyond 2^53.
        out += value.dump();
    }
}

}  // namespace

Json parseJson(std::string_view text) {
    checkDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // `parse_error` derives from `exception`, so it must be caught first. What remains is a
        // number too large for a double, such as 1e999.
        throw JsonError("JSON is malformed at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw JsonError("JSON holds a number that is out of range");
    }
}

Json parseJsonOrNull(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::string writeJson(const Json& value) {
    std::string text;
    write(value, text);
    return text;
}

const Json& member(const Json& object, std::string_view key) {
    // Static because a reference to it is returned. A member that holds null looks the same as an
    // absent one; `hasMember` tells them apart. The other reference points into `object` and must
    // not outlive it.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

bool hasMember(const Json& object, std::string_view key) {
    return object.contains(key);
}

double asNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return textToNumber(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return value.is_null() ? 0 : NOT_A_NUMBER;
}

std::string asText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? std::string() : writeJson(value);
}

bool isTruthy(const Json& value) {
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    // Negative numbers count as true, and NaN as false because it compares false with 0. Arrays
    // and objects are true even when empty.
    return value.is_structured() || std::abs(asNumber(value)) > 0;
}

}  // namespace ostrevan
