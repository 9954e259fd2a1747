/*
 * Finds the program's resources and reads and writes whole files with POSIX calls. Resource paths
 * start at a root worked out from the program's own location, which `setResourceRoot` can replace.
 * Writing goes through a temporary file that takes the old one's place by a rename, so whoever
 * opens the path finds the old content or the new, not a part.
 */
#include "platform/io/Files.h"

#include "platform/runtime/Runtime.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace ostrevan {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, else where `cmake --install` puts them.
const std::string& installedRoot() {
    static const std::string root = [] {
        // `/proc/self/exe` names the program whatever the working folder is. From `bin` under a
        // prefix the fallback is that prefix's `share/ostrevan`.
        const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
        return (fs::exists(programDir / "assets") ? programDir : programDir.parent_path() / "share/ostrevan").string();
    }();
    return root;
}

struct ResourceRoot {
    std::string folder = installedRoot();
};

void require(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

void writeAndSync(const std::string& path, std::string_view content) {
    // `O_EXCL` refuses a name that exists, so the caller unlinks leftovers first. The file gets at
    // most mode 0600, whatever the one it replaces had.
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    require(static_cast<bool>(file), path);
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.get(), content.data(), content.size()));
        require(written > 0, path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or a crash could leave the new name on content that never
    // reached the disk.
    require(fsync(file.get()) == 0, path);
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

std::string resourcePath(std::string_view relativePath) {
    // Without a `Runtime` the singleton is not asked for, and the root found from the program
    // serves.
    const std::string& root = Runtime::exists() ? singleton<ResourceRoot>().folder : installedRoot();
    return root + "/" + std::string(relativePath);
}

std::string assetPath(std::string_view relativePath) {
    return resourcePath("assets/" + std::string(relativePath));
}

void setResourceRoot(std::string folder) {
    singleton<ResourceRoot>().folder = std::move(folder);
}

bool fileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;

    std::string content;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.get(), block.data(), block.size()))) {
        // An error gives nothing, not the part read so far; an empty file gives an empty string.
        if (count < 0) return std::nullopt;
        content.append(block.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    try {
        writeAndSync(temporary, content);
        require(rename(temporary.c_str(), path.c_str()) == 0, path);
    } catch (const std::system_error&) {
        // The error is already held in the exception, so it does not matter if `unlink` changes
        // `errno`.
        unlink(temporary.c_str());
        throw;
    }
    // The rename is only durable once the folder is; some file systems cannot promise that, and need not.
    const FileDescriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.get());
}

}  // namespace ostrevan
