#pragma once

#include "core/numbers/BigNumber.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Juggler.h"
#include "platform/scene/particles/ParticleSystem.h"

#include <functional>

namespace ostrevan {

/// The short-lived effects of the battle and the panels: floating numbers, hit sparks and particles.
class GpuEffectsManager {
public:
    // Screens that cover the battle switch these three off; see `showFloaters`.
    bool goldGainEnabled = true;
    bool hitEffectEnabled = true;
    bool damageEnabled = true;
    /// A copy of the player's option. Without it only the outsider's eye shows.
    bool allVisualEffects = true;

    /// `canvas` is the layer of the floaters and sparks; removals and particles run on `juggler`.
    GpuEffectsManager(SpritePtr canvas, Juggler& juggler);

    void showFloaters(bool on = true);

    // At points of the canvas

    void showGoldGain(Point position, const BigNumber& amount);
    void showClickDamage(Point position, const BigNumber& amount, bool critical = false);
    void addHitEffect(Point position, bool critical = false);

    // At points of any container

    /// There is one burst at a time: while it lasts, a request moves it and starts it again.
    void addLevelUpEffect(const SpritePtr& container, Point position);
    /// The aura of a primal boss, which lasts until it is removed or replaced.
    void addPrimalEffect(const SpritePtr& container, Point position);
    void removePrimalEffect();
    /// An eye flies from `start` to the target's place and bursts there. `onComplete` is called then, unless the
    /// container has been disposed.
    void addOutsiderLevelUpEffect(const SpritePtr& container, const Node& target, Point start,
                                  std::function<void()> onComplete);

    /// Shows any node for that long, on the canvas unless a holder is given.
    void addEffect(const NodePtr& effect, double seconds, const SpritePtr& holder = nullptr);
    void removeEffect(const NodePtr& effect);
    void removeByName(std::string_view name);
    /// Frees every effect of the canvas, the floaters too: they belong to a world that has ended.
    void clear();

private:
    /// Null when the emitter's file is missing.
    ParticleSystemPtr makeParticles(std::optional<EmitterConfig>& config, std::string_view file);

    SpritePtr _canvas;
    SpritePtr _textHolder;
    Juggler& _juggler;
    std::optional<EmitterConfig> _levelUpConfig;
    std::optional<EmitterConfig> _primalConfig;
    ParticleSystemPtr _curLevelParticles;
    ParticleSystemPtr _curPrimalParticles;
    Connection _onBurstOver;
    Connections _eyeFlights;
};

}  // namespace ostrevan
