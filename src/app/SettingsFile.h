#pragma once

#include "core/config/Settings.h"

#include <string>

namespace ostrevan {

/// Reads a TOML file. Throws `std::runtime_error` with one line for the player, which never quotes a value.
Settings readSettingsFile(const std::string& path);

}  // namespace ostrevan
