#pragma once

#include "models/UserData.h"

#include <string>

namespace ostrevan {

/// Starts the rules in the current runtime as the app does, but with no screen and no battle: sets the game clock
/// to the device's, reads the tables, loads or makes the player and settles the record after every reset.
UserData& startHeadlessGame(std::string staticData);

/// The tables that the game ships with.
std::string realStaticData();

}  // namespace ostrevan
