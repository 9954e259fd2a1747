#pragma once

#include <string>
#include <string_view>

namespace ostrevan {

class UserData;

/// The record as a text that a player can copy and paste: its JSON in Base64, padded with filler and sealed with a
/// digest. The seal catches a damaged or casually edited text; it is no secret and protects nothing else.
namespace SaveText {

/// The name under which the text is offered as a file.
inline constexpr std::string_view FILE_NAME = "pallimorSave.txt";

/// A random filler after each character.
std::string sprinkle(std::string_view text);
std::string unSprinkle(std::string_view text);

std::string toAntiCheatFormat(std::string_view base64);
/// Throws "Hash is bad" unless the seal matches.
std::string fromAntiCheatFormat(std::string_view text);

/// Marks the present as the record's last login, so that an import knows how long the player was away.
std::string exportRecord(UserData& user);
/// Pours the text's record into `user` and raises `resetGame`; the caller then resumes from the previous login.
/// A text that cannot be used throws before anything has changed.
void importRecord(UserData& user, std::string_view text);

}  // namespace SaveText

}  // namespace ostrevan
