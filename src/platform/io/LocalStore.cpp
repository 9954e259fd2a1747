/*
 * Keeps each named slot as one JSON file in the data folder, which can be read, replaced or
 * renamed out of the way, and claims that folder for one process. `StoreSlot` takes no lock
 * itself, so a `DataDirLock` has to be held for as long as slots are in use.
 */
#include "platform/io/LocalStore.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace ostrevan {
namespace {

namespace fs = std::filesystem;

int openLockFile(const std::string& dataDir) {
    std::error_code error;
    // The call answers true only when it made the folder, so one that already existed keeps its
    // permissions.
    if (fs::create_directories(dataDir, error)) fs::permissions(dataDir, fs::perms::owner_all, error);
    // Close-on-exec matters because a `flock` lock lasts while any copy of the descriptor is open:
    // a launched program that inherited it could hold the folder after the game ends.
    const int file = error ? -1 : open((dataDir + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::system_error(error ? error.value() : errno, std::generic_category(),
                                "Cannot use the data folder " + dataDir);
    return file;
}

}  // namespace

StoreSlot::StoreSlot(const std::string& name) : _path(Runtime::current().dataDir() + "/" + name + ".json") {}

Json StoreSlot::read() const {
    // Only a missing file means an empty slot. Any other failure goes on to `readFile`, so that an
    // existing save is not mistaken for a new one.
    if (access(_path.c_str(), F_OK) != 0 && errno == ENOENT) return Json::object();
    const auto text = readFile(_path);
    if (!text) throw std::runtime_error("The file cannot be read");
    Json properties = parseJson(*text);
    if (!properties.is_object()) throw JsonError("The file holds no JSON object");
    return properties;
}

bool StoreSlot::write(const Json& properties) const {
    try {
        writeFileAtomically(_path, writeJson(properties));
        return true;
    } catch (const std::system_error& error) {
        logError("StoreSlot: {}", error.what());
        return false;
    }
}

std::string StoreSlot::setAside() const {
    // The folder's lock keeps other games out, so a name that is free stays free.
    for (int number = 1;; ++number) {
        const std::string aside = _path + ".unreadable-" + std::to_string(number);
        // `symlink_status` does not follow links, so a dangling link also counts as taken; the
        // rename would otherwise replace it.
        if (fs::exists(fs::symlink_status(aside))) continue;
        fs::rename(_path, aside);
        return aside;
    }
}

DataDirLock::DataDirLock(const std::string& dataDir) : _file(openLockFile(dataDir)) {
    if (flock(_file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another game is already running on the data folder " + dataDir);
}

std::string defaultDataDir() {
    // An empty variable counts as unset. Without `HOME` as well, the path starts at the working
    // directory: `./.local/share/ostrevan`.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/ostrevan";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/ostrevan";
}

}  // namespace ostrevan
