/*
 * Simulates and draws the particles of one emitter. Each advance first ages and moves the living
 * ones, then removes the dead, then fills the freed places with new ones, and finally reports
 * completion once nothing is left. A particle draws all its random values at birth, so moving and
 * drawing use no chance. Its age as a share of its life span drives size, rotation and colour.
 */
#include "platform/scene/particles/ParticleSystem.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/render/DrawList.h"

#include <cmath>

namespace ostrevan {
namespace {

Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

Color blend(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace

ParticleSystem::ParticleSystem(const EmitterConfig& config, TexturePtr texture)
    : _config(config), _texture(std::move(texture)), _random(static_cast<std::uint64_t>(Runtime::current().now())) {
    setTouchable(false);
    setBlendMode(config.blend);
}

void ParticleSystem::start() {
    // An infinite remainder stays infinite however much is subtracted, so only `stop` or another
    // start ends it.
    start(_config.duration < 0 ? HUGE_VAL : _config.duration);
}

void ParticleSystem::start(double seconds) {
    _emissionLeft = seconds;
    // Starting a disposed system has no effect on later advances, since they return at once.
    _isRunning = !isDisposed();
}

void ParticleSystem::onDispose() {
    stop();
    _particles.clear();
    // Keeps a later advance from raising `completed` for a system that was disposed.
    _isRunning = false;
}

void ParticleSystem::advanceTime(double seconds) {
    if (!_isRunning) return;
    for (Particle& particle : _particles)
        move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifeSpan; });
    if (isEmitting()) emitParticles(seconds);
    if (isEmitting() || !_particles.empty()) return;
    // Cleared before the signal, so that a handler can start the system again.
    _isRunning = false;
    completed.emit();
}

/// Each particle is born at its own moment of the step, so the stream is even at any frame rate.
void ParticleSystem::emitParticles(double seconds) {
    // An emission that ends within the step only makes particles for its own part of it.
    const double emitting = std::min(seconds, _emissionLeft);
    _emissionLeft -= emitting;
    // Keeps the count near the maximum: a mean life of 2 seconds and 100 particles give one every
    // 0.02 seconds.
    const double interval = _config.lifeSpan.mean / _config.maxParticles;
    // Those born more than a life ago, in a long stall, are not worth making.
    _sinceLastParticle = std::min(_sinceLastParticle + emitting, _config.lifeSpan.mean);
    // A zero interval would never use up the waiting time, hence the second condition.
    while (_sinceLastParticle >= interval && interval > 0) {
        _sinceLastParticle -= interval;
        // A birth without a free place is skipped, not postponed, so no burst follows when places
        // open up.
        if (numParticles() >= _config.maxParticles) continue;
        Particle particle = newParticle();
        // Moves the newborn by the time since its birth. In a step of 0.1 with 0.04 of emission
        // left, one born 0.01 before the end is 0.07 old.
        move(particle, _sinceLastParticle + seconds - emitting);
        // Variance can make a life span zero or negative; dropping those here keeps the divisions
        // by it in `move` and `draw` valid.
        if (particle.age < particle.lifeSpan) _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const Point place{pick({0, _config.positionVariance.x}), pick({0, _config.positionVariance.y})};
    const double angle = pick(_config.angle);
    return {.lifeSpan = pick(_config.lifeSpan),
            .position = place,
            .velocity = direction(angle) * pick(_config.speed),
            .radialAcceleration = pick(_config.radialAcceleration),
            .tangentialAcceleration = pick(_config.tangentialAcceleration),
            .angle = angle,
            .turnRate = pick(_config.turnRate),
            .startRadius = pick(_config.startRadius),
            .endRadius = pick(_config.endRadius),
            .startSize = std::max(pick(_config.startSize), 0.0),
            .endSize = std::max(pick(_config.endSize), 0.0),
            .startRotation = pick(_config.startRotation),
            .endRotation = pick(_config.endRotation),
            .startColor = pickColor(_config.startColor),
            .endColor = pickColor(_config.endColor)};
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (particle.age >= particle.lifeSpan) return;
    if (_config.kind == EmitterConfig::Kind::Radial) {
        const double radius = std::lerp(particle.startRadius, particle.endRadius, particle.age / particle.lifeSpan);
        // Computed from the age alone, so the path does not depend on the step length, and the
        // place drawn at birth is overwritten.
        particle.position = direction(particle.angle + particle.turnRate * particle.age) * radius;
        return;
    }
    const double distance = particle.position.length();
    // At the very centre there is no outward direction, so only gravity acts there.
    const Point outward = distance > 0 ? particle.position * (1 / distance) : Point{};
    const Point acceleration = _config.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The velocity is updated first and the position uses the new one; swapping the two would
    // change every path.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

double ParticleSystem::pick(EmitterConfig::Varied value) {
    // A mean of 10 with a variance of 3 gives values from 7 to 13.
    return value.mean + value.variance * _random.real(-1, 1);
}

Color ParticleSystem::pickColor(const EmitterConfig::VariedColor& color) {
    const auto channel = [&](float Color::*part) {
        // Variance may push a channel out of range, so it is cut to 0 to 1.
        return static_cast<float>(std::clamp(pick({color.mean.*part, color.variance.*part}), 0.0, 1.0));
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) const {
    if (!_texture) return;
    // Puts the middle of the texture at the origin, so that particles turn and grow about their
    // centre.
    const Matrix centred = Matrix::translation(-_texture->width() / 2, -_texture->height() / 2);
    DrawState placed = state;
    for (const Particle& particle : _particles) {
        const double lived = particle.age / particle.lifeSpan;
        // Size means width: 16 on a texture 64 wide gives a scale of 0.25, and the height follows
        // in proportion.
        const double scale = std::lerp(particle.startSize, particle.endSize, lived) / _texture->width();
        // The rotated and scaled x axis; the matrix below takes its y axis from the same two
        // numbers, turned by a quarter.
        const Point axis = direction(std::lerp(particle.startRotation, particle.endRotation, lived)) * scale;
        placed.matrix = centred.then({axis.x, axis.y, -axis.y, axis.x, particle.position.x, particle.position.y})
                            .then(state.matrix);
        list.add(placed, *_texture, blend(particle.startColor, particle.endColor, static_cast<float>(lived)));
    }
}

}  // namespace ostrevan
