/*
 * Hands each fuzzer input, unchanged and with its length, to checkSaveSlot.
 */
#include "FuzzChecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ostrevan::fuzz::checkSaveSlot({reinterpret_cast<const char*>(data), size});
    return 0;
}
