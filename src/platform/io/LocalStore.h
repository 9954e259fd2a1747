#pragma once

#include "platform/io/Files.h"
#include "platform/io/Json.h"

#include <string>

namespace ostrevan {

/// One named slot of the device's key-value store: the file `<data dir>/<name>.json`, one object of properties.
class StoreSlot {
public:
    explicit StoreSlot(const std::string& name);

    const std::string& path() const { return _path; }

    /// The properties; none for a slot that was never written. Throws `std::runtime_error`, without quoting the
    /// file, when it is there but cannot be read or is not a JSON object.
    Json read() const;

    /// Replaces the properties. On failure the old file stays, the reason is logged and the answer is false.
    [[nodiscard]] bool write(const Json& properties) const;

    /// Moves the file to a name beside it that nothing ever overwrites, and answers with that path.
    /// Throws `std::system_error` when it cannot.
    std::string setAside() const;

private:
    std::string _path;
};

/// Makes the data folder and keeps every other game out of it, so that two never overwrite each other's save.
class DataDirLock {
public:
    /// Throws `std::runtime_error` with a line for the player when the folder is unusable or taken.
    explicit DataDirLock(const std::string& dataDir);

private:
    FileDescriptor _file;
};

/// `$XDG_DATA_HOME/ostrevan`, or the same below `~/.local/share`.
std::string defaultDataDir();

}  // namespace ostrevan
