#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ostrevan {

/// The translations of one gettext MO file.
class Catalogue {
public:
    /// Translates nothing.
    Catalogue() = default;
    /// Throws `std::runtime_error` when the bytes are not a whole little-endian MO file.
    explicit Catalogue(std::string_view moFile);

    /// The translation, or `id` itself when there is none.
    std::string_view translate(std::string_view id) const;

    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Entries = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
    const Entries& entries() const { return _entries; }

private:
    Entries _entries;
};

}  // namespace ostrevan
