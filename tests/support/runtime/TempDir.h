#pragma once

#include <string>
#include <string_view>

namespace ostrevan {

/// A fresh folder that is removed again, with all that is in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

    /// Writes a file, and the folders on the way to it, and answers with its path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string _path;
};

}  // namespace ostrevan
