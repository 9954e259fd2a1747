/*
 * Turns textures, glyphs and plain rectangles into coloured quads and gathers them into batches
 * for one picture. The adding methods place a Quad on the stage and work out its colour from the
 * inherited DrawState, then pass it to append, which drops what cannot show and writes four
 * vertices into the batch that batchFor picks. A call to begin has to come first for each picture,
 * as it empties the list and sets the view and scale that pixelSize works from.
 */
#include "platform/scene/render/DrawList.h"

#include "platform/scene/Texture.h"

#include <cmath>

namespace ostrevan {

namespace {

/// How many batches a quad may sink through in search of one that it can join.
constexpr std::size_t LOOK_BACK = 16;

const SheetPtr NO_SHEET;

std::uint8_t toByte(float channel) {
    // Clamped first, as multipliers and offsets can carry a channel outside 0 to 1; adding a half
    // rounds to the nearest, so 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
}

Rect toRect(PixelRect r) {
    return {1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height};
}

Color drained(Color color) {
    const float grey = (color.r + color.g + color.b) / 3;
    return {grey, grey, grey, color.a};
}

/// The colour that a flat area of `color` ends up with.
Color shade(const DrawState& state, Color color) {
    // A flat area has no picture to multiply, so offsets can go straight into its colour here,
    // without the second quad that addPicture needs.
    color.a *= state.alpha;
    return state.color.apply(state.greyscale ? drained(color) : color);
}

}  // namespace

/// A rectangle as it lies on the stage.
struct DrawList::Quad {
    // Only the corner takes the matrix's translation, as the two sides are directions. With a = 2
    // and b = 0, a width of 10 gives across = (20, 0).
    Quad(const Matrix& m, const Rect& place)
        : origin(m.apply(Point{place.x, place.y})), across{m.a * place.width, m.b * place.width},
          down{m.c * place.height, m.d * place.height}, box(m.apply(place)) {}

    Point origin;
    Point across;
    Point down;
    Rect box;
};

DrawState DrawList::begin(const Rect& view, double pixelScale) {
    for (Batch& batch : _batches) {
        batch.sheet = nullptr;
        batch.vertices.clear();
    }
    _used = 0;
    _view = view;
    _pixelScale = pixelScale;
    DrawState state;
    state.clip = view;
    return state;
}

PixelRect DrawList::pixelSize() const {
    const auto pixels = [this](double units) {
        return std::max(1, static_cast<int>(std::lround(units * _pixelScale)));
    };
    return {0, 0, pixels(_view.width), pixels(_view.height)};
}

void DrawList::add(const DrawState& state, const Texture& texture, Color color) {
    const Quad quad(texture.framing().transform.then(state.matrix), texture.content());
    addPicture(state, texture, quad, toRect({0, 0, texture.region().width, texture.region().height}), color);
}

void DrawList::addPart(const DrawState& state, const Texture& texture, const Rect& part, const Rect& place) {
    const Rect& content = texture.content();
    const Rect present = part.intersection(content);
    if (present.isEmpty() || place.isEmpty()) return;
    // Maps part onto place, so that cutting off what lies outside the content shrinks the target
    // alike. With part.x = 10, part.width = 20, place.x = 100 and place.width = 40, x = 15 goes to
    // 5, then to 5 * 2 + 100 = 110.
    const Matrix stretch = Matrix::translation(-part.x, -part.y)
                               .then({place.width / part.width, 0, 0, place.height / part.height, place.x, place.y});
    const double scale = texture.sheet()->scale();
    const Matrix toPixels = Matrix::translation(-content.x, -content.y).then(Matrix::scaling(scale, scale));
    addPicture(state, texture, Quad(state.matrix, stretch.apply(present)), toPixels.apply(present), {});
}

void DrawList::addGlyph(const DrawState& state, const SheetPtr& stencil, PixelRect region, const Rect& place,
                        Color color) {
    color = shade(state, color);
    append(state, Quad(state.matrix, place), stencil, toRect(region), state.blend, color, color);
}

void DrawList::addFill(const DrawState& state, const Rect& place, Color top, Color bottom) {
    append(state, Quad(state.matrix, place), NO_SHEET, {}, state.blend, shade(state, top), shade(state, bottom));
}

void DrawList::addPicture(const DrawState& state, const Texture& texture, const Quad& quad, const Rect& part,
                          Color color) {
    // Tested here as well as in append, so that a hidden picture never asks its texture for a
    // greyed or silhouette sheet.
    if (!quad.box.intersects(state.clip)) return;
    const ColorTransform& t = state.color;
    const float alpha = color.a * state.alpha * texture.framing().alpha;
    // The multipliers are applied after the draining, so they can still tint a grey picture.
    if (state.greyscale) color = drained(color);

    const Color factor{color.r * t.redMultiplier, color.g * t.greenMultiplier, color.b * t.blueMultiplier, alpha};
    // The part counts from the texture's own corner, whereas the shared sheet needs the region's
    // place added. The greyed and silhouette sheets are addressed by the part alone.
    const Rect onSheet{part.x + texture.region().x, part.y + texture.region().y, part.width, part.height};
    if (state.greyscale)
        append(state, quad, texture.greyed(), part, state.blend, factor, factor);
    else
        append(state, quad, texture.sheet(), onSheet, state.blend, factor, factor);

    // A vertex colour can only multiply, so an offset is added on top in the picture's shape.
    if (t.hasOffset()) {
        const Color offset{t.redOffset, t.greenOffset, t.blueOffset, alpha};
        append(state, quad, texture.silhouette(), part, BlendMode::Add, offset, offset);
    }
}

void DrawList::append(const DrawState& state, const Quad& quad, const SheetPtr& sheet, const Rect& pixels,
                      BlendMode blend, Color top, Color bottom) {
    if (quad.box.isEmpty() || !quad.box.intersects(state.clip) || (top.a <= 0 && bottom.a <= 0)) return;

    const double perPixelX = sheet ? 1.0 / sheet->width() : 0;
    const double perPixelY = sheet ? 1.0 / sheet->height() : 0;
    const auto fraction = [](double value) { return std::clamp(static_cast<float>(value), 0.0F, 1.0F); };
    const float left = fraction(pixels.x * perPixelX);
    const float right = fraction(pixels.right() * perPixelX);

    // Only what lies inside the clip counts as covered, as nothing outside it can hide another
    // quad or be hidden.
    std::vector<Vertex>& vertices = batchFor(sheet, blend, state.clip, quad.box.intersection(state.clip)).vertices;
    const auto addEdge = [&](Point start, double pixelY, Color color) {
        Vertex vertex{static_cast<float>(start.x),
                      static_cast<float>(start.y),
                      left,
                      fraction(pixelY * perPixelY),
                      toByte(color.r),
                      toByte(color.g),
                      toByte(color.b),
                      toByte(color.a)};
        vertices.push_back(vertex);
        vertex.x = static_cast<float>(start.x + quad.across.x);
        vertex.y = static_cast<float>(start.y + quad.across.y);
        vertex.u = right;
        vertices.push_back(vertex);
    };
    addEdge(quad.origin, pixels.y, top);
    addEdge(quad.origin + quad.down, pixels.bottom(), bottom);
}

DrawList::Batch& DrawList::batchFor(const SheetPtr& sheet, BlendMode blend, const Rect& clip, const Rect& covered) {
    // A quad may be drawn earlier than its turn as long as it overlaps nothing that it jumps over. That lets the
    // backgrounds of a list's rows share one batch, and their labels another.
    const std::size_t lowest = _used > LOOK_BACK ? _used - LOOK_BACK : 0;
    // Goes from the newest batch down; with 20 in use it tries indices 19 to 4. Joining is tested
    // before overlap, because a quad added to a batch comes after everything already in it and so
    // may overlap that.
    for (std::size_t index = _used; index > lowest; --index) {
        Batch& batch = _batches[index - 1];
        if (batch.sheet == sheet && batch.blend == blend && batch.clip == clip) {
            batch.covered = batch.covered.united(covered);
            return batch;
        }
        // Going below this batch would put the quad under something that it should cover.
        if (batch.covered.intersects(covered)) break;
    }
    if (_used == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_used++];
    batch.sheet = sheet;
    batch.blend = blend;
    batch.clip = clip;
    batch.covered = covered;
    return batch;
}

}  // namespace ostrevan
