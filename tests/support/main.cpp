#include <cstdlib>

#include "support/LeakSuppressions.h"

#include <gmock/gmock.h>

extern "C" const char* __lsan_default_suppressions() {
    return KNOWN_LEAKS;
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
