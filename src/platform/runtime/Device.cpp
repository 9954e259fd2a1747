/*
 * Reads the owner's languages from the environment and the process's memory from `/proc`.
 */
#include "platform/runtime/Device.h"

#include "platform/runtime/Text.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace ostrevan {

std::vector<std::string> deviceLanguages() {
    std::vector<std::string> codes;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locales = std::getenv(variable);
        for (const std::string& locale : split(locales ? locales : "", ':')) {
            // Drops the encoding and the modifier: "pt_BR.UTF-8" ends up as "pt-br". A language
            // that several variables name is listed as often.
            const std::string name = locale.substr(0, locale.find_first_of(".@"));
            if (!name.empty() && name != "C" && name != "POSIX") codes.push_back(replaceAll(toLower(name), "_", "-"));
        }
    }
    return codes;
}

std::size_t memoryInUse() {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The file counts in pages, hence the multiplication below; if it can't be read, the result is
    // 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace ostrevan
