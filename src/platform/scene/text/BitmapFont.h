#pragma once

#include "platform/scene/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ostrevan {

/// Letters that are pictures in a region of an atlas. A text with a letter that the font lacks is shown in the
/// outlined heading face instead.
class BitmapFont {
public:
    struct Letter {
        PixelRect region;
        Point offset;  ///< from the pen, which runs along the top of the line
        double advance = 0;
    };

    /// Lets text fields use the font by that name. `xml` is the common bitmap-font format (`info`, `common`, `chars`,
    /// `kernings`), measured in sheet pixels from the corner of `texture`. Throws when it is malformed.
    static void registerFont(const std::string& name, TexturePtr texture, std::string_view xml);
    /// Null when no font has that name.
    static std::shared_ptr<const BitmapFont> find(const std::string& name);

    BitmapFont(TexturePtr texture, std::string_view xml);

    const Texture& texture() const { return *_texture; }
    /// The font size at which a pixel of a letter is one unit.
    double nativeSize() const { return _nativeSize; }
    double lineHeight() const { return _lineHeight; }
    const Letter* letter(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    TexturePtr _texture;
    double _nativeSize = 0;
    double _lineHeight = 0;
    std::unordered_map<char32_t, Letter> _letters;
    std::unordered_map<std::uint64_t, double> _kernings;
};

}  // namespace ostrevan
