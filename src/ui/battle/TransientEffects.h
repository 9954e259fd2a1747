#pragma once

#include "core/numbers/BigNumber.h"
#include "gamelib/battle/BattleView.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Juggler.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ostrevan {

class UserData;

/// What the messages keep clear of, in the canvas's units.
struct MessageSurroundings {
    /// The texts and buttons on screen.
    std::vector<Rect> obstacles;
    /// Where the battle's view ends: at the top of an open tab panel, or of the tab bar. A message meant for the
    /// view stays in it, and one meant for the panel below stays there.
    double viewBottom = 0;
};

/// The short messages over the battle: each slides in, stays a while and fades.
class TransientEffects {
public:
    /// The canvas takes no input from now on. Removals are timed on `juggler`.
    TransientEffects(SpritePtr canvas, Juggler& juggler);

    /// Asked at every message.
    void setSurroundings(std::function<MessageSurroundings()> surroundings) { _surroundings = std::move(surroundings); }

    /// `showGeneralMessage({.position = {320, 400}, .text = _("Zone Complete!")})`. The text may hold markup.
    /// The message comes to rest at its position unless it would cover another message still up there, or a text or
    /// button of its surroundings; then it goes to the nearest place where it covers none.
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
    /// A message and where its text lies at rest.
    struct Shown {
        std::weak_ptr<Node> message;
        Rect area;
    };

    /// Where a message whose text covers `text` around its origin comes to rest, the nearest free place to `wanted`.
    Point restingPlace(const Rect& text, Point wanted);

    SpritePtr _canvas;
    Juggler& _juggler;
    std::function<MessageSurroundings()> _surroundings;
    std::vector<Shown> _shown;
};

}  // namespace ostrevan
