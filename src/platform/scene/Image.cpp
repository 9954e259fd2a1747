/*
 * Draws a texture whole until a stretched size is set, then as nine patches. Sizes set under
 * nine-slice borders are stored apart from the node's scale, and `contentBounds` reports them in
 * place of the texture's own.
 */
#include "platform/scene/Image.h"

#include "platform/scene/render/DrawList.h"

#include <array>
#include <cmath>

namespace ostrevan {

namespace {

/// The four cuts along one axis. Borders that do not fit shrink together.
std::array<double, 4> cuts(double length, double first, double last) {
    // Borders of 10 and 10 in a length of 8 are scaled by 0.4, giving cuts at 0, 4, 4 and 8, so
    // they never overlap.
    const double fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

}  // namespace

const std::optional<Insets>& Image::slice() const {
    return _slice || !_texture ? _slice : _texture->framing().slice;
}

void Image::setWidth(double width) {
    if (!slice()) return Node::setWidth(width);
    // Stored before scaling: width 100 at scale 2 is kept as 50. At scale 0 no stored width could
    // give the wanted one, so it stays as it was.
    if (scaleX() != 0) _stretchedWidth = std::max(0.0, width / std::abs(scaleX()));
}

void Image::setHeight(double height) {
    if (!slice()) return Node::setHeight(height);
    if (scaleY() != 0) _stretchedHeight = std::max(0.0, height / std::abs(scaleY()));
}

Rect Image::contentBounds() const {
    return {0, 0, _stretchedWidth.value_or(_texture ? _texture->width() : 0),
            _stretchedHeight.value_or(_texture ? _texture->height() : 0)};
}

void Image::draw(DrawList& list, const DrawState& state) const {
    if (!_texture) return;
    if (!_stretchedWidth && !_stretchedHeight) return list.add(state, *_texture);

    // A later `setTexture` may bring a texture without borders while the stretched size remains;
    // the middle patch then covers everything.
    const Insets borders = slice().value_or(Insets{});
    const Rect box = contentBounds();
    const auto fromX = cuts(_texture->width(), borders.left, borders.right);
    const auto fromY = cuts(_texture->height(), borders.top, borders.bottom);
    // The same borders cut source and target: with borders of 10, a texture 30 wide drawn 100 wide
    // maps 10 to 20 onto 10 to 90.
    const auto toX = cuts(box.width, borders.left, borders.right);
    const auto toY = cuts(box.height, borders.top, borders.bottom);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t col = 0; col < 3; ++col)
            list.addPart(state, *_texture, Rect::fromEdges(fromX[col], fromY[row], fromX[col + 1], fromY[row + 1]),
                         Rect::fromEdges(toX[col], toY[row], toX[col + 1], toY[row + 1]));
}

}  // namespace ostrevan
