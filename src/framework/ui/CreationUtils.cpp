/*
 * Builds small display objects in code: filled shapes in a container, a plain button, and clips
 * made from layouts by name. The shape functions hand a Shape to holding, which returns the sprite
 * or clip around it, so that callers place and scale the container. Clips by name come from
 * Layout, which must know the name already or have it defined from a loaded file first.
 */
#include "framework/ui/CreationUtils.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/text/TextField.h"

#include <numbers>

namespace ostrevan::CreationUtils {
namespace {

template <typename Container = Sprite>
std::shared_ptr<Container> holding(NodePtr child) {
    auto container = std::make_shared<Container>();
    container->addChild(std::move(child));
    return container;
}

ShapeStyle solid(std::uint32_t color) {
    return {.fill = Color::fromRgb(color)};
}

}  // namespace

// The class name has to match the file name: Shop needs a path ending in /Shop.xml. Another name
// or a failed read gives an empty function, to be tested before it is called.
ClipClass createClassFromLoader(const std::string& className, const BulkLoader::Item& loader, bool debug) {
    const auto xml = loader.path.ends_with("/" + className + ".xml") ? readFile(loader.path) : std::nullopt;
    if (!xml) {
        if (debug)
            logDebug("--> [CreationUtils] createClassFromLoader failed because [{}] is not defined in {}", className,
                     loader.url);
        return nullptr;
    }
    // Under its path, so that it never hides one of the game's own layouts.
    Layout::define(loader.path, *xml);
    // Holds a copy of the path, so the function can outlive the loader item.
    return [name = loader.path] { return Layout::create(name); };
}

ClipPtr createObjectFromLoader(const std::string& className, const BulkLoader::Item& loader) {
    const ClipClass create = createClassFromLoader(className, loader);
    return create ? create() : nullptr;
}

ClipPtr createObjectFromClassName(std::string_view className) {
    if (Layout::exists(className)) return Layout::create(className);
    logDebug("--> [CreationUtils] createObjectFromClassName failed because [{}] is not defined in main document scope",
             className);
    return nullptr;
}

SpritePtr createSquare(double width, double height, std::uint32_t color) {
    return holding(Shape::rectangle(width, height, color));
}

ClipPtr createSquareClip(double width, double height, std::uint32_t color) {
    return holding<Clip>(Shape::rectangle(width, height, color));
}

SpritePtr createCircle(double radius, std::uint32_t color) {
    return holding(Shape::circle(radius, solid(color)));
}

SpritePtr createRoundedSquare(double width, double height, double ellipseWidth, double ellipseHeight,
                              std::uint32_t color) {
    // The arguments are full widths and heights, the shape takes radii: 20 by 10 becomes 10 by 5.
    return holding(Shape::rectangle(width, height, solid(color), {ellipseWidth / 2, ellipseHeight / 2}));
}

SpritePtr createIsoSquare(double width, double height, std::uint32_t color) {
    const SpritePtr square = createSquare(width, height, color);
    // The turn sits on the inner sprite and the squash on the outer, so that the squash acts on
    // the turned shape: a side of 100 ends about 141 wide and 71 high.
    square->setRotation(std::numbers::pi / 4);
    SpritePtr diamond = holding(square);
    diamond->setScaleY(0.5);
    return diamond;
}

SpritePtr createComplexShape(std::vector<Point> points, std::uint32_t color) {
    // Checked first, as front and back need at least one point.
    if (points.empty()) return std::make_shared<Sprite>();
    if (points.back() != points.front()) points.push_back(points.front());
    return holding(Shape::polygon(std::move(points), solid(color)));
}

ClipPtr createButton(double width, double height, std::string_view label) {
    const ShapeStyle face{.fill = Color::fromRgb(0xF3F3F3), .stroke = Color::fromRgb(0x999999), .strokeWidth = 0.25};
    ClipPtr button = holding<Clip>(Shape::rectangle(width, height, face, {5, 5}));
    button->setMouseChildren(false);

    const auto text = button->add<TextField>(width, height, TextFormat{}, label);
    text->setAutoSize(AutoSize::Both);
    // Centres the text, then lifts it by 2: a text of 40 by 16 on a button of 100 by 30 lands at
    // 30, 5.
    text->setPosition((width - text->textWidth()) / 2, (height - text->textHeight()) / 2 - 2);
    return button;
}

}  // namespace ostrevan::CreationUtils
