#pragma once

#include "core/config/Settings.h"

#include <span>

namespace ostrevan {

/// What the flags ask for.
struct LaunchOptions {
    Device device = Device::Android;
    std::string dataDir;
    Settings settings;
    bool verbose = false;
    /// Not empty when the program is only to print this, for --help and --version.
    std::string answer;
};

/// `arguments` begins with the program's name. Throws `std::runtime_error` with one line for the player.
LaunchOptions readCommandLine(std::span<const char* const> arguments);

}  // namespace ostrevan
