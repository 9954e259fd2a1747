#pragma once

#include "platform/io/Http.h"
#include "server/Database.h"
#include "server/Reasons.h"

#include <limits>

namespace ostrevan::server {

/// One request while it is answered. Every accessor refuses a field that is missing, oversized or malformed.
struct Request {
    Database& db;
    const FormFields& fields;
    /// Milliseconds since 1970.
    double now;

    bool has(const char* field) const { return fields.contains(field); }

    /// UTF-8 of any length.
    const std::string& text(const char* field) const;
    /// An id, a password or a code: 1 to 200 bytes.
    const std::string& token(const char* field) const;
    /// One line that a player typed, trimmed, of 1 to `maxCharacters`; refused with `reason` otherwise.
    std::string line(const char* field, std::size_t maxCharacters, const char* reason) const;
    /// A nickname or a guild's name.
    std::string name(const char* field) const;
    /// Finite and not negative.
    double number(const char* field) const;
};

/// SHA-256 as hexadecimal text.
std::string digestOf(std::string_view secret);

}  // namespace ostrevan::server
