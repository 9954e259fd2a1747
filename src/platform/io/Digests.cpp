/*
 * Turns bytes into hexadecimal, MD5 and Base64 text, and Base64 back into bytes, with OpenSSL
 * doing the digest and the Base64 work.
 */
#include "platform/io/Digests.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace ostrevan {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string toHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text.append({DIGITS[byte >> 4], DIGITS[byte & 15]});
    return text;
}

std::string md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), bytesOf(digest), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return toHex(digest);
}

std::string base64Encode(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters, so 4 bytes need 8. OpenSSL also writes a final zero,
    // which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // `=` may stand only in the padding. `npos` is the largest value, so a text without `=` passes
    // this test.
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), static_cast<int>(text.size())) != static_cast<int>(bytes.size()))
        return std::nullopt;
    // OpenSSL decodes `=` as zero bits and counts those bytes: `TQ==` gives 3, of which 1 stays.
    bytes.erase(bytes.size() - padding);
    return bytes;
}

}  // namespace ostrevan
