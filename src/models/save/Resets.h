#pragma once

namespace ostrevan {

class UserData;

/// The three ways to begin again; the game reaches them through `SaveManager::reset`.
///
/// Each fills a new player's record with what is kept and then pours that into the live one, so a field that no
/// step names starts afresh, and a step that throws leaves the player as they were.
namespace resets {

/// A new world that keeps lifetime progress and pays hero souls.
void ascend(UserData& live);
/// Gives up souls, ancients, gilds and equipment for ancient souls.
void transcend(UserData& live);
/// A new player.
void startOver(UserData& live);

}  // namespace resets

}  // namespace ostrevan
