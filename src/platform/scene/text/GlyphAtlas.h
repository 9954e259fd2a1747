#pragma once

#include "platform/scene/render/Sheet.h"
#include "platform/scene/text/TextLayout.h"

#include <unordered_map>

namespace ostrevan {

/// The one sheet that all vector text is drawn from. Glyphs are rasterised as white shapes when they are first asked
/// for and get their colour as they are drawn. When the sheet is full it is exchanged for an empty one.
class GlyphAtlas {
public:
    /// Sizes and positions are told apart down to this fraction of a pixel.
    static constexpr int SUBPIXELS = 4;

    /// All lengths are in subpixels.
    struct Key {
        cairo_font_face_t* face = nullptr;
        std::uint32_t id = 0;
        int size = 0;
        int outline = 0;  ///< how far the shape is grown on every side
        int shift = 0;    ///< to the right of a whole pixel
        bool isSlashedZero = false;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        PixelRect region;  ///< without size for a blank
        int left = 0;      ///< of the region, from the pen
        int top = 0;
    };

    GlyphAtlas();

    /// Null when the glyph is new and finds no room.
    const Entry* find(const Key& key);
    /// Forgets every glyph. Frames that are being drawn keep the old sheet.
    void startAfresh();

    const SheetPtr& sheet() const { return _sheet; }
    /// Goes up whenever the entries given out so far become void.
    int generation() const { return _generation; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    /// A row of glyphs of about the same height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    std::optional<Entry> rasterise(const Key& key);
    std::optional<PixelRect> allocate(int width, int height);

    SheetPtr _sheet;
    int _generation = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Entry, KeyHash> _entries;
};

}  // namespace ostrevan
