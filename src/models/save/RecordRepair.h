#pragma once

namespace ostrevan {

class UserData;

/// Makes a record that was just read safe to play on, keeping as much of the player as it can: numbers that are
/// none start afresh, levels and zones return to their range, generators get a seed that works, and whatever names a
/// row that the static data lacks is dropped. A record that the game itself wrote stays as it is.
void repairRecord(UserData& user);

}  // namespace ostrevan
