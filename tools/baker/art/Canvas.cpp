/*
 * Writes one picture as SVG text, gathered in two strings: the body, and the definitions that it
 * refers to. An element's content is drawn by a callback between its opening and closing tags, so
 * the nesting of calls is the nesting of the document. Gradients, clip paths and filters are
 * stored once each and used by reference. The two strings are joined only when the document is
 * asked for, so that comes after all drawing.
 */
#include "art/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ostrevan::baker {
namespace {

constexpr double deepestShade = 15;
constexpr double shadePerThickness = 0.115;

/// Maps brightness to tones from dark bronze to pale gold.
constexpr const char* gildingFilter =
    R"(<feColorMatrix values=".3 .59 .11 0 0 .3 .59 .11 0 0 .3 .59 .11 0 0 0 0 0 1 0"/><feComponentTransfer>)"
    R"(<feFuncR type="table" tableValues=".16 .27 .66 .84 .96 1 1 1 1"/>)"
    R"(<feFuncG type="table" tableValues=".08 .13 .35 .5 .65 .77 .85 .93 1"/>)"
    R"(<feFuncB type="table" tableValues=".12 .12 .09 .1 .13 .19 .32 .56 .9"/></feComponentTransfer>)";

/// Puts a halo behind the result so far.
std::string glowFilter(const std::string& colour, double radius) {
    // The offset by nothing only names the result so far, so that it can be laid on top at the
    // end. Merging the halo twice strengthens it: half opaque becomes three quarters.
    return fmt::format(R"(<feOffset result="lit"/><feGaussianBlur stdDeviation="{}" result="halo"/>)"
                       R"(<feFlood flood-color="{}"/><feComposite in2="halo" operator="in" result="glow"/><feMerge>)"
                       R"(<feMergeNode in="glow"/><feMergeNode in="glow"/><feMergeNode in="lit"/></feMerge>)",
                       numberText(radius), colour);
}

/// Reads "colour [number]"; nothing if the colour is empty or "none".
std::optional<std::pair<std::string, double>> takeColourAndAmount(Attributes& attributes, std::string_view name,
                                                                  double usualAmount) {
    // The attribute is taken out even if it turns out to be empty or "none", so it does not end up
    // in the plain SVG.
    const auto words = split(attributes.take(name).value_or(""));
    if (words.empty() || !holds(words[0])) return std::nullopt;
    return std::pair{words[0], words.size() > 1 ? number(words[1]) : usualAmount};
}

Attributes strokeOf(const std::string& data, const std::string& colour, double width) {
    return {{{"d", data},
             {"fill", "none"},
             {"stroke", colour},
             {"stroke-width", numberText(width)},
             {"stroke-linejoin", "round"},
             {"stroke-linecap", "round"}}};
}

}  // namespace

void Canvas::element(std::string_view tag, const Attributes& attributes, const Content& content) {
    _body.append("<").append(tag);
    for (const auto& [name, value] : attributes.values) {
        // A colour may create a gradient while the tag is half written. That is harmless to the
        // tag because gradients go to the definitions, not to the body. Ready references such as
        // "url(#_0)" pass through here too, and the palette has to give them back as they are.
        const bool coloured = name == "fill" || name == "stroke" || name.ends_with("-color");
        _body += ' ' + name + "=\"" + escapeXml(coloured ? paint(value) : value) + '"';
    }
    _body += '>';
    if (content) content();
    _body.append("</").append(tag).append(">");
}

void Canvas::group(const Matrix& transform, const Pen& pen, Attributes& attributes, const Content& content) {
    // Whatever moves into the group is taken from the caller's attributes, so that it is not
    // applied again on the shape itself. With nothing to carry, no group is written.
    Attributes own;
    if (transform != Matrix{}) own.values["transform"] = "matrix(" + transform.text() + ")";
    for (const char* name : {"opacity", "clip-path", "mask"})
        if (const auto value = attributes.take(name)) own.values[name] = *value;
    if (const std::string filter = takeFilter(pen, attributes); !filter.empty()) own.values["filter"] = filter;
    if (own.values.empty())
        content();
    else
        element("g", own, content);
}

void Canvas::shape(Outline outline, bool melted, const Pen& pen, Attributes attributes, const Content& markings) {
    // Drawing in the picture's own units keeps the light and the line widths the same under any transform.
    outline.transform(pen.toPicture);
    const std::string data = outline.pathData();
    const std::string materialName = attributes.take("mat").value_or("");
    const bool shaded = !materialName.empty() && materialName != "none";
    // The flag is read before the test for a material, so it is removed from the attributes in
    // either case; the other order would leave it in the output of shaded shapes.
    const double ink = attributes.takeFlag("outlined") || shaded ? pen.ink * pen.zoom : 0;
    const double shine = attributes.takeNumber("gloss");
    const bool moved = pen.toPicture != Matrix{};
    // Stays empty: the groups below only change the transform, and the shape's own opacity and
    // effects are not theirs to take.
    Attributes none;

    // The outline is already in picture units, so the inverse cancels the transform around it.
    // Markings are still in the element's units and get the transform back further down.
    group(moved ? pen.toPicture.inverse() : Matrix{}, pen, none, [&] {
        if (const auto width = attributes.take("line")) {
            // Merging does not overwrite, so a stroke, width or cap given on the element wins over
            // these defaults.
            attributes.values.merge(strokeOf(data, pen.inkColour, number(*width) * pen.zoom).values);
            return element("path", attributes);
        }
        // The fill hides the inner half of this stroke, and with it the seams between the pieces.
        if (melted && ink > 0) element("path", strokeOf(data, pen.inkColour, 2 * ink));
        attributes.values["d"] = data;
        // The plain path is written while "fill-rule" is still among its attributes; the clip
        // takes it out afterwards.
        if (!shaded) element("path", attributes);
        if (shaded || markings || shine > 0) {
            // The clip must follow the same rule as the fill, or holes in the shape would be
            // painted over by shading and gloss.
            const std::string rule = attributes.take("fill-rule").value_or("nonzero");
            const auto clip = define("clipPath", fmt::format(R"(><path d="{}" clip-rule="{}"/>)", data, rule));
            element("g", {{{"clip-path", clip}, {"fill-rule", rule}}}, [&] {
                if (shaded) shadeMaterial(outline, data, _palette.material(materialName), pen);
                if (markings) group(pen.toPicture, pen, none, markings);
                if (shine > 0) gloss(outline.bounds(), shine);
            });
        }
        // Comes after the clipped group, which would cut off the outer half. A single shape has
        // its line centred on the edge: ink 5 shows 2.5 on each side, whereas a melted one shows 5
        // outside.
        if (!melted && ink > 0) element("path", strokeOf(data, pen.inkColour, ink));
    });
}

void Canvas::shadeMaterial(const Outline& outline, const std::string& data, const Material& material, const Pen& pen) {
    // The shape is filled with the shade tone, then a lit copy is laid over it, moved up and left
    // by the depth, which leaves a dark rim at the lower right. With thickness 40, ink 5, shade
    // and zoom 1, the depth is 4.6 + 1.67 = 6.27, well below the cap of 15.
    const double depth =
        pen.shade * std::min(deepestShade * pen.zoom, outline.thickness() * shadePerThickness + pen.ink * pen.zoom / 3);
    Attributes lit{{{"d", data}}};
    lit.values["fill"] =
        gradient("linearGradient", R"( x1=".3" x2=".55" y2=".9")", material.light + ',' + material.body);
    if (depth > 0) {
        element("path", {{{"d", data}, {"fill", material.shade}}});
        lit.values["transform"] = fmt::format("translate({} {})", numberText(-0.85 * depth), numberText(-depth));
    }
    element("path", lit);
}

void Canvas::gloss(Box box, double size) {
    const Point centre = box.corner + Point{box.size.x * 0.31, box.size.y * 0.22};
    // Height counts 1.4 times, so the spot shrinks only on shapes clearly flatter than wide: for a
    // box of 100 by 60 and size 1 the radius is 0.15 * 84 = 12.6.
    const double radius = size * 0.15 * std::min(box.size.x, box.size.y * 1.4);
    Outline spot = Outline::ellipse({}, {radius, radius / 2});
    spot.transform(Matrix::translation(centre) * Matrix::rotation(-32));
    element("path", {{{"d", spot.pathData()}, {"fill", "#fff"}, {"fill-opacity", ".5"}}});
}

std::string Canvas::paint(std::string_view text) {
    // A letter and brackets make a gradient: "v(red,blue)" runs downwards over the stops
    // "red,blue". Anything else is a single colour for the palette.
    if (text.size() < 3 || text[1] != '(' || !text.ends_with(')')) return _palette.colour(text);
    const std::string_view stops = text.substr(2, text.size() - 3);
    switch (text[0]) {
    case 'v': return gradient("linearGradient", R"( x2="0" y2="1")", stops);
    case 'h': return gradient("linearGradient", "", stops);
    case 'r': return gradient("radialGradient", "", stops);
    default: throw std::runtime_error(fmt::format("unknown gradient \"{}\"", text));
    }
}

std::string Canvas::gradient(std::string_view tag, std::string_view geometry, std::string_view stops) {
    std::string rest = std::string(geometry) + '>';
    const auto entries = split(stops, ", ");
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string stop = entries[i];
        const auto takeSuffix = [&](char sign, double otherwise) {
            const size_t position = stop.find(sign);
            if (position == stop.npos) return otherwise;
            const double value = number(stop.substr(position + 1));
            stop.resize(position);
            return value;
        };
        // A stop reads colour/opacity@offset. The offset sits at the end and must be cut off
        // first: "red/.5@.2" gives .2 and leaves "red/.5", which then gives .5 and "red". Without
        // offsets the stops are spread evenly, three at 0, .5 and 1; the lower bound of 1 avoids 0
        // / 0 for a lone stop.
        const double offset = takeSuffix('@', double(i) / double(std::max<size_t>(entries.size() - 1, 1)));
        const double opacity = takeSuffix('/', 1);
        rest += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", numberText(offset),
                            _palette.colour(stop), numberText(opacity));
    }
    return define(tag, rest);
}

std::string Canvas::takeFilter(const Pen& pen, Attributes& attributes) {
    std::string steps;
    if (const auto tint = takeColourAndAmount(attributes, "tint", 1)) {
        const auto [red, green, blue] = Rgb::parse(_palette.colour(tint->first));
        const double amount = tint->second;
        // Mixes each channel with the tint and keeps alpha: at amount .25, a red of .4 under a
        // full red tint becomes .4 * .75 + .25 = .55. The usual amount of 1 leaves a flat
        // silhouette in the tint.
        steps += fmt::format(R"(<feColorMatrix values="{0} 0 0 0 {1} 0 {0} 0 0 {2} 0 0 {0} 0 {3} 0 0 0 1 0"/>)",
                             1 - amount, red * amount, green * amount, blue * amount);
    }
    if (attributes.takeFlag("gild")) {
        // The filter works in the group's own units, so the transform's scale is divided out to
        // keep the halo alike in the picture: for a view 200 wide and a scale of 2, 3.6 / 2 = 1.8.
        const double radius = 0.018 * _view.size.x / std::sqrt(std::abs(pen.toPicture.determinant()));
        steps += gildingFilter + glowFilter("#ffe873", radius);
    }
    if (const double blur = attributes.takeNumber("blur"); blur > 0)
        steps += fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", numberText(blur));
    // The glow comes last because each step works on the result before it; put earlier, the halo
    // would be tinted or blurred as well.
    if (const auto glow = takeColourAndAmount(attributes, "glow", 6))
        steps += glowFilter(_palette.colour(glow->first), glow->second);
    if (steps.empty()) return {};
    // The region reaches a full box beyond each side, since the default margin of a tenth would
    // cut off wide halos. Without sRGB the filters would compute in linear light and shift the
    // colours.
    return define("filter", R"( x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">)" + steps);
}

std::string Canvas::define(std::string_view tag, const std::string& rest) {
    // The whole text is the key and the number of entries so far the id, so an equal definition
    // gets its first id back. Ids start at 0 in each canvas and are unique only within one
    // document.
    const auto [entry, fresh] = _definedIds.emplace(std::string(tag) + rest, _definedIds.size());
    if (fresh) _definitions += fmt::format(R"(<{0} id="_{1}"{2}</{0}>)", tag, entry->second, rest);
    return fmt::format("url(#_{})", entry->second);
}

std::string Canvas::svg() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                       R"(font-family="League Spartan" font-weight="800" text-anchor="middle"><defs>{}</defs>{}</svg>)",
                       _view.corner.x, _view.corner.y, _view.size.x, _view.size.y, _definitions, _body);
}

}  // namespace ostrevan::baker
