#pragma once

#include "gamelib/world/AvatarAnimations.h"
#include "models/zones/Monster.h"
#include "platform/scene/AtlasClip.h"
#include "platform/scene/Sprite.h"

#include <map>

namespace ostrevan {

/// A monster's picture. Its clips run on the battle's juggler and keep their own sheet alive, whatever becomes of
/// the atlas cache.
class Avatar : public MonsterAvatar {
public:
    /// The monster's middle is a little above its origin.
    const SpritePtr& display() const { return _display; }

    /// Builds the clips, takes the monster's size and faces left or right by chance.
    void initMonster(const Monster& monster);

    void playIdle() { playAnimation(AvatarAnimations::IDLE); }
    void playGetHit() { playAnimation(AvatarAnimations::GET_HIT); }
    void playDie() override { playAnimation(AvatarAnimations::DIE); }
    void playAttack() { playAnimation(AvatarAnimations::ATTACK); }
    /// From its start, also when it is playing already. An animation that the sheet lacks changes nothing.
    void playAnimation(std::string_view name);
    void pause();
    /// Null before the first animation.
    const AtlasClipPtr& curAnimation() const { return _curAnimation; }
    /// In seconds; 0 for an animation that the sheet lacks.
    double getAnimationDuration(std::string_view name) const;

    /// How far the drawn part of its idle pose reaches above its origin, in the units of the display's parent, at
    /// the display's scale; 0 for a sheet without that pose.
    double reachAboveOrigin() const;

    void setScale(double scale) { _display->setScale(scale); }
    /// Grows by that fraction and keeps facing the same way; `flip` turns it on its head.
    void increaseScale(double fraction, bool flip = false);

    void dispose() override;

private:
    void putAwayCurAnimation();

    SpritePtr _display = std::make_shared<Sprite>();
    std::map<std::string_view, AtlasClipPtr> _animations;
    AtlasClipPtr _curAnimation;
    ScheduledCall _ticking;
    Connections _transitions;
};

/// Gives the monster a new, idling avatar.
std::shared_ptr<Avatar> generateAvatar(Monster& monster);
/// Null for a monster that has none.
std::shared_ptr<Avatar> avatarOf(const Monster& monster);

}  // namespace ostrevan
