#pragma once

#include "art/Attributes.h"
#include "art/Geometry.h"
#include "art/Palette.h"

namespace ostrevan::baker {

/// What a shape inherits from the elements around it.
struct Pen {
    /// From the element's own units to the picture's.
    Matrix toPicture;
    double ink = 5;
    std::string inkColour = baker::inkColour;
    double shade = 1;
    /// Multiplies all widths, for drawings that are shown small.
    double zoom = 1;
};

/// Writes one picture as plain SVG, in the house style.
class Canvas {
public:
    using Content = std::function<void()>;

    Canvas(const Palette& palette, Box view) : _palette(palette), _view(view) {}

    /// A plain element; its colours may be ours.
    void element(std::string_view tag, const Attributes& attributes, const Content& content = {});
    void text(std::string_view text) { _body += escapeXml(text); }

    /// Draws `content` under the transform, with the opacity and the filter effects that it takes from `attributes`.
    void group(const Matrix& transform, const Pen& pen, Attributes& attributes, const Content& content);

    /// Draws a shape with its material, outline and markings. One that is `melted` from overlapping pieces is outlined
    /// only around the whole.
    void shape(Outline outline, bool melted, const Pen& pen, Attributes attributes, const Content& markings);

    /// The finished document.
    std::string svg() const;

private:
    std::string paint(std::string_view text);
    std::string gradient(std::string_view tag, std::string_view geometry, std::string_view stops);
    std::string takeFilter(const Pen& pen, Attributes& attributes);
    /// Adds an element to the definitions, once, and returns a reference to it.
    std::string define(std::string_view tag, const std::string& rest);
    void shadeMaterial(const Outline& outline, const std::string& data, const Material& material, const Pen& pen);
    void gloss(Box box, double size);

    const Palette& _palette;
    Box _view;
    std::map<std::string, size_t> _definedIds;
    std::string _definitions;
    std::string _body;
};

}  // namespace ostrevan::baker
