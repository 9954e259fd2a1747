#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace ostrevan {

class Shape;
using ShapePtr = std::shared_ptr<Shape>;

struct ShapeStyle {
    Color fill = Color::fromRgb(0);
    std::optional<Color> fillBottom = std::nullopt;  ///< makes the fill a gradient from top to bottom
    Color stroke = Color::fromRgb(0);
    double strokeWidth = 0;  ///< the stroke lies inside the outline, so it adds nothing to the size
};

/// A filled outline with smooth edges. It takes input in its whole bounding box.
class Shape : public Node {
public:
    /// From the origin to (`width`, `height`).
    static ShapePtr rectangle(double width, double height, std::uint32_t rgb = 0);
    static ShapePtr rectangle(double width, double height, const ShapeStyle& style, Point cornerRadii = {});
    /// Centred on the origin.
    static ShapePtr circle(double radius, const ShapeStyle& style);
    /// Through the points in order and back to the first.
    static ShapePtr polygon(std::vector<Point> points, const ShapeStyle& style);

    /// A polygon when there are points, else `box` with rounded corners.
    Shape(const Rect& box, Point cornerRadii, std::vector<Point> points, const ShapeStyle& style);

    const ShapeStyle& style() const { return _style; }
    void setStyle(const ShapeStyle& style);
    const std::vector<Point>& points() const { return _points; }
    /// Of a rectangle; none for a polygon.
    Point cornerRadii() const { return _cornerRadii; }

protected:
    Rect contentBounds() const override { return _box; }
    void draw(DrawList& list, const DrawState& state) const override;

private:
    Rect _box;
    Point _cornerRadii;
    std::vector<Point> _points;
    ShapeStyle _style;
    mutable TexturePtr _painted;
};

}  // namespace ostrevan
