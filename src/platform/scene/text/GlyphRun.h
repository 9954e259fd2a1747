#pragma once

#include "platform/scene/render/DrawList.h"
#include "platform/scene/text/TextLayout.h"

namespace ostrevan {

class GlyphAtlas;

/// The quads of one field's text, kept from frame to frame.
class GlyphRun {
public:
    struct Source {
        const TextLayout& layout;
        const StyledText& text;
        const TextFormat& format;
        double areaWidth;  ///< that the lines are aligned in
    };

    /// Call when anything in the source has changed, except the format's colours and shadow.
    void invalidate() { _isValid = false; }
    /// Draws with the top left corner of the text's area at `origin`.
    void draw(DrawList& list, DrawState state, Point origin, const Source& source);

private:
    struct Quad {
        PixelRect region;
        Rect place;
        std::optional<Color> color;  ///< from markup
    };

    void drawBitmapText(DrawList& list, const DrawState& state, const Source& source) const;
    void chooseRasterScale(double windowScale, double nodeScale);
    /// False when the atlas ran out of room.
    bool build(GlyphAtlas& atlas, const Source& source, double outlineThickness);
    bool addQuad(std::vector<Quad>& quads, GlyphAtlas& atlas, const PlacedGlyph& glyph, Point pen, double thickness,
                 std::optional<Color> color) const;

    std::vector<Quad> _letters;
    std::vector<Quad> _outlines;
    bool _isValid = false;
    int _atlasGeneration = 0;
    double _rasterScale = 0;  // pixels to a unit of the field, as the quads were made
    double _windowScale = 0;
    double _lastNodeScale = 0;
};

}  // namespace ostrevan
