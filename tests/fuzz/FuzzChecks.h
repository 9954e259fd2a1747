#pragma once

#include <stdexcept>
#include <string_view>

namespace ostrevan::fuzz {

/// A property that must hold for every input was broken.
class Broken : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Each feeds one input to the game's own entry point, as it would arrive from outside, and throws `Broken` when the
// game misbehaves on it. They share one runtime, made on first use, so that a fuzzer can call them in a loop.

/// The slot of a player a few ascensions in, as the game writes it: an input that reaches every part of the record.
std::string middleGameSlot();

/// The bytes of the local save slot, loaded as at start-up. What loads saves and loads again to the same text; what
/// cannot be read is moved aside whole and a new player starts.
void checkSaveSlot(std::string_view bytes);

/// Text pasted into the import, in three forms picked by the first byte: as it is; sealed, as Base64 of someone's
/// making; sealed, with the rest as the record's JSON. An import either fails with the record untouched, or the
/// record that it gave exports and imports again to the same state.
void checkSaveText(std::string_view bytes);

/// Markup of a text field. The plain text is displayable, the spans cover it at character boundaries, and escaped
/// text reads back as itself.
void checkMarkup(std::string_view bytes);

/// A reply of the clan service, heard as the guild info, the player update and the rank update, then read by the
/// counts and the titan arithmetic. Nothing may throw past the client, and the counts must agree with the reply.
void checkClanReply(std::string_view bytes);

}  // namespace ostrevan::fuzz
