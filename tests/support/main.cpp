#include <cstdlib>

#include <gmock/gmock.h>

// Fontconfig, GLib and the graphics drivers keep process-wide caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libdbus\nleak:_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    // No test opens a window or makes a sound.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
