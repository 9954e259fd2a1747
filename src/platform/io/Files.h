#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrevan {

/// Where a file that is installed with the program lies: `resourcePath("assets/images/logo.png")`.
std::string resourcePath(std::string_view relativePath);
/// The same below "assets/".
std::string assetPath(std::string_view relativePath);
/// Makes the current runtime look for its resources in another folder.
void setResourceRoot(std::string folder);

bool fileExists(const std::string& path);
/// Empty when the file cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file, readable by its owner alone, so that whenever the process or the power fails it holds either
/// the old or the new content. Throws `std::system_error` and leaves the old file when it cannot.
void writeFileAtomically(const std::string& path, std::string_view content);

/// An open file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

}  // namespace ostrevan
