#pragma once

#include "platform/runtime/PlainRandom.h"
#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"
#include "platform/scene/motion/Animatable.h"
#include "platform/scene/particles/EmitterConfig.h"

namespace ostrevan {

/// Emits particles at its origin while a juggler gives it time. They live in its own coordinates, so they go along
/// when it is moved. It has no size and takes no input.
class ParticleSystem : public Node, public Animatable {
public:
    /// Without a texture it runs unseen.
    ParticleSystem(const EmitterConfig& config, TexturePtr texture);

    /// Emits until `stop`, or for the configuration's duration if it has one.
    void start();
    /// Emits for that long from now. Particles that are alive stay.
    void start(double seconds);
    /// Ends the emission; the particles live out their lives.
    void stop() { _emissionLeft = 0; }

    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }

    void advanceTime(double seconds) override;

    /// The emission is over and its last particle has gone. Raised once for each time that happens.
    Signal<> completed;

protected:
    Rect contentBounds() const override { return {}; }
    void draw(DrawList& list, const DrawState& state) const override;
    void onDispose() override;

private:
    struct Particle {
        double age = 0;
        double lifeSpan = 0;
        Point position;
        Point velocity;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        double angle = 0, turnRate = 0;
        double startRadius = 0, endRadius = 0;
        double startSize = 0, endSize = 0;
        double startRotation = 0, endRotation = 0;
        Color startColor, endColor;
    };

    void emitParticles(double seconds);
    Particle newParticle();
    void move(Particle& particle, double seconds) const;
    double pick(EmitterConfig::Varied value);
    Color pickColor(const EmitterConfig::VariedColor& color);

    EmitterConfig _config;
    TexturePtr _texture;
    PlainRandom _random;  // its own, so that the game's chance does not depend on the effects that are showing
    std::vector<Particle> _particles;
    double _emissionLeft = 0;
    double _sinceLastParticle = 0;
    bool _isRunning = false;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace ostrevan
