/*
 * Turns the tag and attributes of a layout element into a node. makeElement picks the maker for
 * the tag, which reads the attributes of that kind of node; applyCommonAttributes reads the shared
 * ones later, once the caller has added the children. Both take values out of the same Attributes,
 * so whatever neither of them reads is still there when the caller checks for leftovers. An
 * unknown tag or anchor word throws std::invalid_argument, whereas a missing picture is logged and
 * leaves its image without a texture.
 */
#include "platform/scene/layout/Elements.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shape.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/layout/Expression.h"
#include "platform/scene/text/TextField.h"

#include <numbers>
#include <stdexcept>

namespace ostrevan {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr Color CLEAR{0, 0, 0, 0};

/// "items/Ring0001" is a frame of that atlas, and a name alone is one of the general atlas.
struct PictureSource {
    // Only the first slash divides the path, so "a/b/c" is "b/c" in the atlas "a". Without a slash
    // npos + 1 wraps round to 0, and the name is the whole path.
    explicit PictureSource(const std::string& path) {
        const std::size_t slash = path.find('/');
        folder = slash == std::string::npos ? "general" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }

    std::string folder;
    std::string name;
};

TexturePtr findPicture(const std::string& path) {
    const PictureSource source(path);
    // The folder "images" stands for single files rather than an atlas: "images/sky" loads
    // "images/sky.png", with the folder kept in the path.
    TexturePtr texture = source.folder == "images" ? Texture::fromFile(assetPath(path + ".png"))
                                                   : TextureAtlas::named(source.folder).texture(source.name);
    if (!texture) logWarning("A layout misses the picture '{}'", path);
    return texture;
}

/// One frame for each picture of a prefix. The rest of a picture's name labels its frame, and numbers it if it can.
void addPictureFrames(Clip& clip, const std::string& prefix) {
    const PictureSource source(prefix);
    const TextureAtlas& atlas = TextureAtlas::named(source.folder);
    const std::vector<std::string> names = atlas.names(source.name);
    if (names.empty()) logWarning("A layout misses the pictures '{}...'", prefix);

    const auto suffix = [&](const std::string& name) { return name.substr(source.name.size()); };
    // For the prefix "items/Ring" the picture "Ring0003" has the suffix "0003" and so the number
    // 3.
    const auto number = [&](const std::string& name) { return clampToInt32(textToNumber(suffix(name))); };
    // One suffix that does not give at least 1 makes the whole set unnumbered, since frames count
    // from 1 and the two ways of counting could collide.
    const bool isNumbered = std::ranges::all_of(names, [&](const std::string& name) { return number(name) >= 1; });
    int frame = 0;
    for (const std::string& name : names) {
        // Numbered pictures keep their own frames, gaps included: 1 and 3 leave frame 2 without a
        // picture. Unnumbered ones take 1, 2, 3 in the order in which the atlas lists them, and
        // can be found by label.
        frame = isNumbered ? number(name) : frame + 1;
        clip.showOnlyIn(clip.add<Image>(atlas.texture(name)), {frame});
        if (!isNumbered) clip.addLabel(suffix(name), frame);
    }
}

NodePtr makeClip(Attributes& attributes) {
    auto clip = std::make_shared<Clip>();
    if (const auto prefix = attributes.text("frames")) addPictureFrames(*clip, *prefix);
    // The first label goes to frame 1, the second to frame 2 and so on; they come on top of those
    // that the pictures brought.
    if (const auto labels = attributes.text("labels")) {
        int frame = 0;
        for (const std::string_view label : splitList(*labels))
            clip->addLabel(std::string(label), ++frame);
    }
    clip->setFps(attributes.number("fps").value_or(Clip::DEFAULT_FPS));
    clip->setLoop(attributes.flag("loop").value_or(true));
    clip->setMouseChildren(attributes.flag("mouseChildren").value_or(true));
    // Playing starts before the children exist. The builder relies on this state later, when
    // "show" has to choose between going on from a frame and stopping there.
    if (attributes.flag("play").value_or(false)) clip->play();
    return clip;
}

NodePtr makeImage(Attributes& attributes) {
    const std::string source = attributes.text("src").value_or("");
    // An absent or empty "src" is a deliberate blank and gives no warning, unlike a picture that
    // cannot be found.
    auto image = std::make_shared<Image>(source.empty() ? nullptr : findPicture(source));
    if (const auto s = attributes.numbers("slice", 4))
        image->setSlice({(*s)[0], (*s)[1], (*s)[2], (*s)[3]});
    else if (!image->texture())
        image->setSlice({});  // so that it still takes the size that it is given
    // The size follows the slice because an image without a texture takes a size only once it has
    // one.
    if (const auto width = attributes.number("w")) image->setWidth(*width);
    if (const auto height = attributes.number("h")) image->setHeight(*height);
    return image;
}

ShapeStyle readShapeStyle(Attributes& attributes) {
    // Kept as an optional because the default width depends on it: 2 when a stroke colour is
    // given, otherwise 0.
    const std::optional<Color> stroke = attributes.color("stroke");
    return {.fill = attributes.color("fill").value_or(CLEAR),
            .fillBottom = attributes.color("fillBottom"),
            .stroke = stroke.value_or(CLEAR),
            .strokeWidth = attributes.number("strokeWidth").value_or(stroke ? 2 : 0)};
}

NodePtr makeRect(Attributes& attributes) {
    const double radius = attributes.number("radius").value_or(0);
    return Shape::rectangle(attributes.number("w").value_or(0), attributes.number("h").value_or(0),
                            readShapeStyle(attributes), {radius, radius});
}

NodePtr makePolygon(Attributes& attributes) {
    const std::vector<double> numbers = attributes.numbers("points");
    std::vector<Point> points;
    // Testing i + 1 keeps both reads inside the list and drops an odd number at the end: five
    // numbers make two points.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return Shape::polygon(std::move(points), readShapeStyle(attributes));
}

TextFormat readTextFormat(Attributes& attributes) {
    TextFormat format;
    const std::string font = attributes.text("font").value_or("body");
    // "body" and "heading" are aliases for the fonts of the program; other text is taken as the
    // name of a font.
    format.font = font == "body" ? Fonts::BODY : font == "heading" ? Fonts::HEADING : font;
    format.size = attributes.number("size").value_or(20);
    format.color = attributes.rgb("color").value_or(0xFFFFFF);
    format.bold = attributes.flag("bold").value_or(false);
    // The place in the list is cast straight to the enumerator, so these words must stay in the
    // order of HAlign, and those below in the order of VAlign.
    format.align = static_cast<HAlign>(attributes.choice("align", {"left", "center", "right"}).value_or(0));
    format.vAlign = static_cast<VAlign>(attributes.choice("valign", {"top", "center", "bottom"}).value_or(0));
    format.wrap = attributes.flag("wrap").value_or(true);
    format.leading = attributes.number("leading").value_or(0);
    // Read even when there is no "outline", so that a thickness on its own is used up and does not
    // count as a leftover.
    const double thickness = attributes.number("outlineThickness").value_or(TextOutline{}.thickness);
    if (const auto color = attributes.rgb("outline")) format.outline = TextOutline{*color, thickness};
    if (const auto color = attributes.rgb("shadow")) format.shadow = TextShadow{.color = *color};
    format.background = attributes.rgb("background");
    format.border = attributes.rgb("border");
    return format;
}

NodePtr makeText(Attributes& attributes) {
    constexpr double LINE_HEIGHT = 1.25;
    // The format is read first because the default height comes from its size: 20 * 1.25 makes 25.
    const TextFormat format = readTextFormat(attributes);
    auto field = std::make_shared<TextField>(attributes.number("w").value_or(100),
                                             attributes.number("h").value_or(format.size * LINE_HEIGHT), format);
    // Here too the order of the words has to match the enumerators of AutoSize.
    field->setAutoSize(static_cast<AutoSize>(attributes.choice("grow", {"none", "height", "both"}).value_or(0)));
    if (attributes.flag("shrink").value_or(false)) field->setAutoFit();
    // "maxChars" is read only for an input field; on other text it stays unread and is reported as
    // a mistake.
    if (const auto input = attributes.choice("input", {"line", "lines"}))
        field->makeEditable({.maxChars = static_cast<std::size_t>(attributes.number("maxChars").value_or(0)),
                             .multiline = *input == 1});
    // The text may also come from between the tags, since the builder files an element's inner
    // text under this name.
    if (const auto text = attributes.text("text")) field->setHtmlText(*text);
    return field;
}

/// Words such as "center" or "right top"; a side that is not named is the middle.
Point readAnchor(const std::string& words) {
    // "right top" gives (1, 0) and "top" alone (0.5, 0). The comparisons yield 0 or 1; of two
    // words for one axis the last wins, and "center" changes nothing.
    Point anchor{0.5, 0.5};
    for (const std::string_view word : splitList(words)) {
        if (word == "left" || word == "right")
            anchor.x = word == "right";
        else if (word == "top" || word == "bottom")
            anchor.y = word == "bottom";
        else if (word != "center")
            throw std::invalid_argument("'" + words + "' is no anchor");
    }
    return anchor;
}

// The order matters here: an explicit pivot replaces the one from the anchor, and "scale"
// multiplies what "fit" has set.
void applyTransform(Node& node, Attributes& attributes) {
    if (const auto anchor = attributes.text("anchor")) {
        const Point at = readAnchor(*anchor);
        node.alignPivot(at.x, at.y);
    }
    if (const auto pivot = attributes.numbers("pivot", 2)) node.setPivot((*pivot)[0], (*pivot)[1]);
    // The smaller ratio keeps the proportions and stays within the box: 200 by 100 in a box of 100
    // by 100 is scaled by min(0.5, 1) = 0.5. Empty bounds are passed over, as they would mean a
    // division by zero.
    if (const auto box = attributes.numbers("fit", 2); box && !node.localBounds().isEmpty())
        node.setScale(std::min((*box)[0] / node.localBounds().width, (*box)[1] / node.localBounds().height));
    // Relative to the present scale, so a fit of 0.5 with a scale of 2 ends at 1.
    if (const auto scale = attributes.numbers("scale", 2))
        node.setScale(node.scaleX() * (*scale)[0], node.scaleY() * (*scale)[1]);
    node.setRotation(attributes.number("rotation").value_or(0) * RADIANS_PER_DEGREE);
    node.setSkewX(attributes.number("skew").value_or(0) * RADIANS_PER_DEGREE);
    node.setPosition(attributes.number("x").value_or(0), attributes.number("y").value_or(0));
}

}  // namespace

NodePtr makeElement(std::string_view tag, Attributes& attributes) {
    if (tag == "sprite" || tag == "clip") return makeClip(attributes);
    if (tag == "image") return makeImage(attributes);
    if (tag == "text") return makeText(attributes);
    if (tag == "rect") return makeRect(attributes);
    if (tag == "circle") return Shape::circle(attributes.number("r").value_or(0), readShapeStyle(attributes));
    if (tag == "polygon") return makePolygon(attributes);
    // The message leaves out the tag because the builder puts it in front.
    throw std::invalid_argument("there is no such element");
}

void applyCommonAttributes(Node& node, Attributes& attributes) {
    if (auto name = attributes.text("name")) node.setName(std::move(*name));
    if (const auto r = attributes.numbers("clip", 4)) node.setClipRect(Rect{(*r)[0], (*r)[1], (*r)[2], (*r)[3]});
    // The anchor and the fit measure the node, which is why its children must be in place by now.
    applyTransform(node, attributes);
    node.setAlpha(attributes.number("alpha").value_or(1));
    node.setVisible(attributes.flag("visible").value_or(true));
    node.setTouchable(attributes.flag("touchable").value_or(true));
    // Without a tint the node's colour is left alone, whereas alpha, visible and touchable are set
    // to their defaults.
    if (const auto tint = attributes.rgb("tint")) node.setColor(*tint);
    node.setBlendMode(static_cast<BlendMode>(attributes.choice("blend", {"normal", "add"}).value_or(0)));
}

}  // namespace ostrevan
