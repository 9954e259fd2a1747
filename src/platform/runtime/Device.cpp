#include "platform/runtime/Device.h"

#include <fstream>

#include <unistd.h>

namespace ostrevan {

std::size_t memoryInUse() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace ostrevan
