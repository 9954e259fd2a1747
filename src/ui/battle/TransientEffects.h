#pragma once

#include "core/numbers/BigNumber.h"
#include "gamelib/battle/BattleView.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Juggler.h"

#include <string_view>

namespace ostrevan {

class UserData;

/// The short messages over the battle: each slides in, stays a while and fades.
class TransientEffects {
public:
    /// The canvas takes no input from now on. Removals are timed on `juggler`.
    TransientEffects(SpritePtr canvas, Juggler& juggler);

    /// `showGeneralMessage({.position = {320, 400}, .text = _("Zone Complete!")})`. The text may hold markup.
    void showGeneralMessage(const BattleMessage& message);

    /// Puts any node on top of the canvas for that long.
    void addEffect(const NodePtr& effect, double seconds);
    void removeEffect(const NodePtr& effect);
    void removeByName(std::string_view name);
    void clear();

    // The classic layer's own floaters and sparks. The battle shows those of `GpuEffectsManager` instead.

    void showGoldGain(Point position, const BigNumber& amount);
    void showClickDamage(Point position, const BigNumber& amount, bool critical, const UserData& user);
    void addHitEffect(Point position);
    void addLevelUpEffect(const Node& target, Point offset);

private:
    SpritePtr _canvas;
    Juggler& _juggler;
};

}  // namespace ostrevan
