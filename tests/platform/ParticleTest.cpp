/*
 * Steps particle emitters by hand, a sixtieth of a second at a time, and checks how many particles
 * live, when completion is signalled and which pixels are painted. The fixture places a system on
 * the GPU tree; the tests start it and move its clock themselves.
 */
#include "platform/scene/particles/ParticleSystem.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

class Particles : public SceneTest {
protected:
    /// Red squares that live for a second, sixty at a time.
    ParticleSystemPtr emitter(const std::string& motion) {
        const auto config = EmitterConfig::fromXml(R"(<particleEmitterConfig>
            <maxParticles value="60"/><particleLifespan value="1"/>
            <startParticleSize value="10"/><finishParticleSize value="10"/>
            <startColor red="1" green="0" blue="0" alpha="1"/><finishColor red="1" green="0" blue="0" alpha="1"/>)" +
                                                   motion + "</particleEmitterConfig>");
        auto system = gpuRoot().add<ParticleSystem>(config, Texture::fromBitmap(Bitmap(8, 8, 0xFFFFFFFF)));
        system->setPosition(200, 200);
        return system;
    }

    static void run(ParticleSystem& system, int frames) {
        for (int i = 0; i < frames; ++i)
            system.advanceTime(1.0 / 60);
    }
};

TEST_F(Particles, ABurstCompletesOnceAfterItsLastParticleAndARestartPutsThatOff) {
    const auto burst = emitter("");
    int completions = 0;
    const auto listener = burst->completed.connect([&] { ++completions; });
    run(*burst, 10);
    burst->start(0.5);
    // 45 frames are 0.75 s: emission ended at 0.5 s with about 30 particles, and none has yet
    // lived its full second.
    run(*burst, 45);
    EXPECT_NEAR(burst->numParticles(), 30, 1);
    burst->start(0.5);
    // The restart emits for 0.5 s and its last particle lives 1 s more, so completion falls near
    // frame 90; 85 stops just short.
    run(*burst, 85);
    EXPECT_EQ(completions, 0);
    run(*burst, 60);
    EXPECT_EQ(completions, 1);

    burst->start();
    burst->advanceTime(1e6);
    EXPECT_NEAR(burst->numParticles(), 59, 1);
    EXPECT_TRUE(burst->isEmitting());
}

TEST_F(Particles, AreDrawnAlongTheirPaths) {
    // Half a second into its life a particle is at x = 200 + 200 * 0.25 / 2 = 225 and y = 200 -
    // 100 * 0.5 = 150.
    const auto thrown = emitter(R"(<angle value="270"/><speed value="100"/><gravity x="200" y="0"/>)");
    // One second of life at 180 degrees per second covers half the circle, so (200, 350) is
    // painted and the opposite point (200, 50) stays black.
    const auto circling = emitter(
        R"(<emitterType value="1"/><maxRadius value="150"/><minRadius value="150"/><rotatePerSecond value="180"/>)");
    for (const auto& system : {thrown, circling}) {
        system->start();
        run(*system, 120);
    }
    const Bitmap picture = screenshot();
    EXPECT_EQ(picture.at(225, 150), 0xFFFF0000);
    EXPECT_EQ(picture.at(200, 350), 0xFFFF0000);
    EXPECT_EQ(picture.at(200, 50), 0xFF000000);
    EXPECT_THROW(EmitterConfig::fromXml("<particleEmitterConfig/>"), std::runtime_error);
}

}  // namespace
}  // namespace ostrevan
