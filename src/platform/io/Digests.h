#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrevan {

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// 32 lower-case hexadecimal digits. A checksum that file and wire formats ask for, not a safeguard.
std::string md5Hex(std::string_view bytes);

/// With padding and without line breaks.
std::string base64Encode(std::string_view bytes);
/// Empty when the text is not padded Base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace ostrevan
