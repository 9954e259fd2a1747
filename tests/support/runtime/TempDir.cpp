/*
 * Ties a folder on disk to the object's lifetime.
 */
#include "support/runtime/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ostrevan {

namespace fs = std::filesystem;

TempDir::TempDir() : _path(fs::temp_directory_path() / "ostrevan-XXXXXX") {
    // `mkdtemp` writes the unique name over the six X's in place.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make a temporary folder");
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view content) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace ostrevan
