#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/render/Sheet.h"

#include <span>
#include <vector>

namespace ostrevan {

class Texture;

/// What a node has inherited from its ancestors and itself by the time it draws.
struct DrawState {
    Matrix matrix;  ///< from the node's coordinates to the stage's
    Rect clip;      ///< on the stage; nothing outside it shows
    float alpha = 1;
    ColorTransform color;
    BlendMode blend = BlendMode::Normal;
    bool greyscale = false;
};

/// One frame's quads, sorted into as few batches as their overlaps allow. It needs no graphics device, and once it
/// has grown to the scene's size, filling it again allocates nothing.
class DrawList {
public:
    struct Vertex {
        float x, y;
        float u, v;
        std::uint8_t r, g, b, a;
    };

    /// Quads that one draw call can draw.
    struct Batch {
        SheetPtr sheet;  ///< null for plain colour
        BlendMode blend = BlendMode::Normal;
        Rect clip;
        Rect covered;
        std::vector<Vertex> vertices;  ///< four to a quad: top left, top right, bottom left, bottom right
    };

    /// Empties the list for a picture of `view` at `pixelScale` pixels to a unit, and gives the state to start with.
    DrawState begin(const Rect& view, double pixelScale);

    const Rect& view() const { return _view; }
    double pixelScale() const { return _pixelScale; }
    /// The size of the picture, at least one pixel each way.
    PixelRect pixelSize() const;
    std::span<const Batch> batches() const { return {_batches.data(), _used}; }

    /// Draws a texture with its top left corner at the origin of `state.matrix`, multiplied by `color`.
    void add(const DrawState& state, const Texture& texture, Color color = {});
    /// Draws the rectangle `part` of a texture (in the texture's units) stretched over `place`.
    void addPart(const DrawState& state, const Texture& texture, const Rect& part, const Rect& place);
    /// Draws the pixels `region` of a stencil stretched over `place`, in `color`.
    void addGlyph(const DrawState& state, const SheetPtr& stencil, PixelRect region, const Rect& place, Color color);
    /// Fills a rectangle with a colour that runs from `top` to `bottom`.
    void addFill(const DrawState& state, const Rect& place, Color top, Color bottom);

private:
    struct Quad;

    void addPicture(const DrawState& state, const Texture& texture, const Quad& quad, const Rect& part, Color color);
    void append(const DrawState& state, const Quad& quad, const SheetPtr& sheet, const Rect& pixels, BlendMode blend,
                Color top, Color bottom);
    Batch& batchFor(const SheetPtr& sheet, BlendMode blend, const Rect& clip, const Rect& covered);

    Rect _view;
    double _pixelScale = 1;
    std::vector<Batch> _batches;
    std::size_t _used = 0;
};

}  // namespace ostrevan
