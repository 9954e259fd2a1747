#pragma once

#include "core/numbers/BigNumber.h"
#include "gamelib/battle/BattleView.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Juggler.h"

#include <functional>
#include <optional>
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
    /// A screen covers the battle, so only messages meant to show over it stay.
    bool isCovered = false;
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
    /// button of its surroundings; then it goes to the nearest place where it covers none, written smaller if it
    /// finds none at its size. Should something come to lie there later, it steps aside in the same way.
    void showGeneralMessage(const BattleMessage& message);

    /// Puts a node on top of the canvas for that long, at the free place nearest to `wanted` as a message would
    /// stand, smaller if it finds none at its size, and gives that place. Messages keep clear of it, and it of them.
    Point addPlacedEffect(const NodePtr& effect, Point wanted, double seconds);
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
    /// A message, where it was meant to stand and at what size, and where and how large it stands.
    struct Shown {
        std::weak_ptr<Node> message;
        Point wanted;
        double scale = 1;
        double layoutX = 0;  ///< where the layout puts the text in its clip
        Rect text;           ///< around the clip's origin, as drawn
        Point rest;
        double seconds = 0;  ///< how long a message stays before it fades; none for another node
        int checks = 0;
        bool whileCovered = false;
        bool isStuck = false;  ///< found no room when something came over it
    };
    /// What is taken around the messages, grown by the clearance, and where the battle's view ends.
    struct Room {
        std::vector<Rect> taken;
        double viewBottom = 0;
    };

    void forgetGone();
    /// Everything in the way of a message: the surroundings and the other messages that are up.
    Room roomAround(const MessageSurroundings& around, const Shown* except) const;
    /// The text, whose rectangle around its origin is `text`, covers nothing at `place`.
    static bool isFree(const Room& room, const Rect& text, Point place, Point wanted);
    /// The free place nearest to `wanted`, if there is one.
    static std::optional<Point> nearestFree(const Room& room, const Rect& text, Point wanted);
    /// Sizes the message for the free place nearest to where it is meant to stand, smaller if need be, and gives
    /// that place; none where even the smallest size finds none.
    std::optional<Point> settle(Shown& shown, const Room& room);
    /// Moves a message that something has come to cover to the free place nearest to where it was meant to stand.
    void keepClear();

    SpritePtr _canvas;
    Juggler& _juggler;
    std::function<MessageSurroundings()> _surroundings;
    std::vector<Shown> _shown;
    ScheduledCall _keepingClear;  // last, so it is cancelled first
};

}  // namespace ostrevan
