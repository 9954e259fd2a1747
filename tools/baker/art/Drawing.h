#pragma once

#include "art/Geometry.h"

#include <memory>

namespace ostrevan::baker {

/// Pixels of a baked picture for each design unit.
inline constexpr int bakeScale = 2;

/// One named picture, ready to be rendered. Lengths are in design units.
struct Drawing {
    std::string name;
    /// "images", "monsters" or the name of an atlas.
    std::string destination;
    /// Plain SVG, shared by the frames of a clip, and its digest.
    std::shared_ptr<const std::string> svg;
    std::string svgDigest;
    Point size;
    /// Where the drawing's (0, 0) lies in its box.
    Point origin;
    /// Nine-slice insets: left, top, right, bottom; or none.
    std::vector<double> slice;
    /// False keeps the clear margin in the atlas, for a frame whose insets or glyphs are measured from its edges.
    bool trimmed = true;
    /// Applied by the game, about the origin.
    Matrix movement;
    double alpha = 1;
    /// A monster's style of motion.
    std::string motion;
    /// False for the frames of an animation that a contact sheet may skip.
    bool keyFrame = true;
};

}  // namespace ostrevan::baker
