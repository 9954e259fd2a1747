#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"

#include <string_view>

namespace ostrevan {

/// How an emitter makes and moves its particles, in design units, seconds and radians (clockwise from the right).
struct EmitterConfig {
    /// Each particle draws its own value, evenly from `mean - variance` to `mean + variance`.
    struct Varied {
        double mean = 0;
        double variance = 0;
    };
    struct VariedColor {
        Color mean;
        Color variance{0, 0, 0, 0};
    };
    enum class Kind {
        Gravity,  ///< particles are thrown, and then pushed by the accelerations
        Radial,   ///< particles circle the emitter while their distance runs from one radius to the other
    };

    /// Reads a `<particleEmitterConfig>`, whose angles are in degrees. Throws when it is malformed.
    static EmitterConfig fromXml(std::string_view xml);

    Kind kind = Kind::Gravity;
    int maxParticles = 0;
    double duration = -1;  ///< of an emission that is given none; negative is without end
    BlendMode blend = BlendMode::Normal;
    Varied lifeSpan;
    Varied angle;
    Varied startSize, endSize;
    Varied startRotation, endRotation;
    VariedColor startColor, endColor;

    Point positionVariance;
    Point gravity;
    Varied speed;
    Varied radialAcceleration, tangentialAcceleration;

    Varied startRadius, endRadius;
    Varied turnRate;
};

}  // namespace ostrevan
