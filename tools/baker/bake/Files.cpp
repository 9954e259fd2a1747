/*
 * Reads, writes and lists files for the baker, loads XML, publishes finished work by a rename and
 * makes digests. Failures surface as exceptions, so callers need not check results. `publish`
 * leaves the writing to its caller and adds the temporary name, the rename and the cleaning up.
 * Nothing here keeps state between calls.
 */
#include "bake/Files.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace ostrevan::baker {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // Flushing here brings out an error, such as a full disk, that the destructor would swallow.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

pugi::xml_document readXml(const Path& path) {
    const std::string text = readFile(path);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), line, result.description()));
    }
    return document;
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

void publish(const Path& target, const std::function<void(const Path&)>& write) {
    fs::create_directories(target.parent_path());
    // The random suffix keeps runs that publish the same target apart, and staying beside the
    // target lets the rename work within one file system.
    const Path temporary = fmt::format("{}.{:x}.tmp", target.string(), std::random_device{}());
    try {
        write(temporary);
        fs::rename(temporary, target);
    } catch (...) {
        fs::remove_all(temporary);
        // A folder cannot be renamed over its twin, which another run has just published.
        if (!fs::is_directory(target)) throw;
    }
}

// Keeps the first 32 of the 40 hex digits of a SHA-1.
std::string digest(std::string_view bytes) {
    constexpr size_t length = 32;
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return {text.get(), length};
}

}  // namespace ostrevan::baker
