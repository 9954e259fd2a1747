/*
 * Turns the XML description of a particle emitter into an `EmitterConfig`. The reader looks
 * elements up by name and falls back to a default for whatever is absent, so only the particle
 * count and the life span are checked. Angles are converted to radians on the way in, and each
 * varied value is put together from two elements.
 */
#include "platform/scene/particles/EmitterConfig.h"

#include "platform/runtime/Text.h"

#include <pugixml.hpp>

#include <numbers>
#include <stdexcept>

namespace ostrevan {
namespace {

constexpr int MAX_PARTICLES = 10000;
constexpr double DEGREE = std::numbers::pi / 180;
/// The format names blend factors by their OpenGL numbers. A destination that is kept whole adds light.
constexpr double BLEND_FACTOR_ONE = 1;

/// Emitter files are at odds about capitals ("particleLifeSpan", "particleLifespanVariance"), so they are ignored.
class EmitterReader {
public:
    // An empty root is fine: lookups in it find nothing and yield the defaults.
    explicit EmitterReader(pugi::xml_node root) : _root(root) {}

    double number(const std::string& element, double absent = 0) const {
        return find(element).attribute("value").as_double(absent);
    }
    // An angle of 90 with a variance of 45 becomes about 1.571 and 0.785 in radians.
    EmitterConfig::Varied varied(const std::string& element, double unit = 1) const {
        return {number(element) * unit, number(element + "Variance") * unit};
    }
    Point point(const std::string& element) const {
        return {find(element).attribute("x").as_double(), find(element).attribute("y").as_double()};
    }
    EmitterConfig::VariedColor variedColor(const std::string& element) const {
        // A missing colour is opaque white, and a missing variance is none.
        return {color(element, 1), color(element + "Variance", 0)};
    }

private:
    // If several children match, the first one counts.
    pugi::xml_node find(const std::string& element) const {
        return _root.find_child(
            [name = toLower(element)](pugi::xml_node node) { return toLower(node.name()) == name; });
    }
    Color color(const std::string& element, float absent) const {
        const auto channel = [&](const char* name) { return find(element).attribute(name).as_float(absent); };
        return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
    }

    pugi::xml_node _root;
};

}  // namespace

EmitterConfig EmitterConfig::fromXml(std::string_view xml) {
    pugi::xml_document document;
    const bool isWellFormed = document.load_buffer(xml.data(), xml.size());
    const EmitterReader read(document.child("particleEmitterConfig"));
    const double maxParticles = read.number("maxParticles");
    // The range is checked on the double, before the cast to int, and the negated form refuses NaN
    // too. The life span must be positive because the particle system derives its birth interval
    // from it.
    if (!isWellFormed || !(maxParticles >= 1 && maxParticles <= MAX_PARTICLES && read.number("particleLifeSpan") > 0))
        throw std::runtime_error("A particle emitter needs a number of particles and a life span");

    // The acceleration variances are read by their own names, as they lack the usual suffix.
    // Radial particles run from `maxRadius` to `minRadius`. A missing duration means an endless
    // emission.
    return {
        .kind = read.number("emitterType") == 0 ? Kind::Gravity : Kind::Radial,
        .maxParticles = static_cast<int>(maxParticles),
        .duration = read.number("duration", -1),
        .blend = read.number("blendFuncDestination") == BLEND_FACTOR_ONE ? BlendMode::Add : BlendMode::Normal,
        .lifeSpan = read.varied("particleLifeSpan"),
        .angle = read.varied("angle", DEGREE),
        .startSize = read.varied("startParticleSize"),
        .endSize = read.varied("finishParticleSize"),
        .startRotation = read.varied("rotationStart", DEGREE),
        .endRotation = read.varied("rotationEnd", DEGREE),
        .startColor = read.variedColor("startColor"),
        .endColor = read.variedColor("finishColor"),
        .positionVariance = read.point("sourcePositionVariance"),
        .gravity = read.point("gravity"),
        .speed = read.varied("speed"),
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")},
        .startRadius = read.varied("maxRadius"),
        .endRadius = read.varied("minRadius"),
        .turnRate = read.varied("rotatePerSecond", DEGREE),
    };
}

}  // namespace ostrevan
