#pragma once

#include "bake/Files.h"

#include <map>

namespace ostrevan::baker {

inline constexpr const char* inkColour = "#2a1a33";

/// Channels from 0 to 1.
struct Rgb {
    double red = 0, green = 0, blue = 0;

    /// Reads "#rgb" or "#rrggbb"; throws for anything else.
    static Rgb parse(std::string_view hex);
    std::string hex() const;
};

struct Material {
    std::string light, body, shade;
};

/// The named materials.
class Palette {
public:
    /// Reads every palette file of the folder.
    explicit Palette(const Path& folder);

    /// By name, or from one or three colours.
    Material material(std::string_view text) const;
    /// Turns "ink", "green" or "green.shade" into a hex colour; what is not ours is returned as it is.
    std::string colour(std::string_view text) const;

private:
    std::map<std::string, Material, std::less<>> _materials;
};

}  // namespace ostrevan::baker
