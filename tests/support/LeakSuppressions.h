#pragma once

// Fontconfig, GLib and the graphics drivers keep process-wide caches that they never free.
inline constexpr const char* KNOWN_LEAKS =
    "leak:libfontconfig\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libdbus\nleak:_dri.so\n";
