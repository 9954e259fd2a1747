/*
 * Gives the server one way to break off a request: `require` throws a `Refusal` that carries the
 * text for the player. Handlers and field checks call it in sequence, so code after a call can
 * rely on its condition.
 */
#pragma once

#include <stdexcept>

namespace ostrevan::server {

/// Ends a request, undoing whatever it changed, and tells the player why.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both arguments are evaluated before the call, so a test for a missing value and its use belong
// in one condition joined with `&&`. `reason` must not be null.
inline void require(bool condition, const char* reason) {
    if (!condition) throw Refusal(reason);
}

/// The game translates and formats a reason, so each is a fixed text without "%" and without anything a player typed.
namespace Reason {

inline constexpr const char* MAINTENANCE =
    "Sorry! Clans are currently under maintenance right now. Please try again later!";
inline constexpr const char* SERVER_FAULT = "Something went wrong on the server. Please try again later.";
inline constexpr const char* BAD_REQUEST = "The server could not understand the request.";
// Stands for an unknown uid as well as a wrong password.
inline constexpr const char* UNKNOWN_PLAYER = "The server does not recognise you.";
// The 30 must agree with `MAX_NAME_CHARACTERS` in Request.cpp.
inline constexpr const char* BAD_NAME = "A name must have 1 to 30 characters.";
inline constexpr const char* BAD_MESSAGE = "A message must have 1 to 150 characters.";
inline constexpr const char* NAME_TAKEN = "A guild of that name already exists.";
inline constexpr const char* NO_SUCH_GUILD = "There is no guild of that name.";
inline constexpr const char* NO_OPEN_GUILD = "No guild has room right now. Why not found one?";
inline constexpr const char* GUILD_FULL = "That guild is full! Try another one";
// One text for both cases, because either one is a row in `links`.
inline constexpr const char* ALREADY_IN_GUILD = "You are already in a guild, or have asked to join one.";
inline constexpr const char* NOT_A_MEMBER = "You are not a member of that guild.";
inline constexpr const char* NO_OWN_REQUEST = "Your request has already been answered.";
inline constexpr const char* NOT_THE_MASTER = "Only the guild master can do that.";
inline constexpr const char* MASTER_CANNOT_LEAVE = "The guild master cannot leave. Assign a new master first.";
// Players still asking to join count as somebody else here.
inline constexpr const char* GUILD_NOT_EMPTY = "A guild can only be disbanded when nobody else is in it.";
inline constexpr const char* NO_SUCH_MEMBER = "That player is not a member of the guild.";
inline constexpr const char* NO_SUCH_REQUEST = "That player is no longer asking to join.";
// Covers a timestamp outside the accepted days and damage sent for a day that is closed.
inline constexpr const char* WRONG_DAY = "That raid is not open. Please check the date on your device.";

}  // namespace Reason
}  // namespace ostrevan::server
