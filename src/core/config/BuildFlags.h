#pragma once

#include "platform/runtime/Runtime.h"

namespace ostrevan {

/// As the player and the outside services see it.
inline constexpr const char* APP_VERSION = "1.0.2";

/// Switches that every run begins with anew.
struct BuildFlags {
    /// The options menu offers the developer console. A redeem code sets it.
    bool consoleEnabled = false;
    bool clansEnabled = true;
};

inline BuildFlags& buildFlags() {
    return singleton<BuildFlags>();
}

}  // namespace ostrevan
