#include "support/LeakSuppressions.h"

#include <cstdlib>

// What the test programs tell the sanitizers, and no window or sound.

extern "C" const char* __lsan_default_suppressions() {
    return KNOWN_LEAKS;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}
