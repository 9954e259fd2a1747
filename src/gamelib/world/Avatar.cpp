/*
 * Builds one clip for each monster animation that the atlas has frames for and shows them one at a
 * time as the lowest child of the display. Starting a clip first takes the current one off the
 * stage and off the juggler, so two never tick together. The map filled by `initMonster` feeds
 * playing, durations and measuring, which is why it has to run first; until then playing does
 * nothing and the measures are 0.
 */
#include "gamelib/world/Avatar.h"

#include "framework/gpu/GpuUtils.h"
#include "gamelib/world/BoneFactory.h"
#include "platform/runtime/PlainRandom.h"

namespace ostrevan {
namespace {

constexpr double CENTRE_HEIGHT = 38;
/// A sheet's first frame is the pose at rest, so a reaction begins with the second.
constexpr int START_FRAME = 1;

}  // namespace

void Avatar::initMonster(const Monster& monster) {
    putAwayCurAnimation();
    _animations.clear();

    const TextureAtlasPtr atlas = BoneFactory::instance().getAtlas(monster);
    for (const std::string_view name : AvatarAnimations::ALL_MONSTER_ANIMATIONS) {
        std::vector<TexturePtr> frames = atlas->textures(name);
        if (frames.empty()) continue;
        const AtlasClipPtr clip = _animations[name] = std::make_shared<AtlasClip>(std::move(frames));
        clip->setLoop(!AvatarAnimations::isNonLoop(name));
        GpuUtils::alignPivot(*clip);
        // Y grows downwards, so this puts the pivot 38 units above the origin, before the
        // display's scale.
        clip->setY(-CENTRE_HEIGHT);
        // A hit is set to loop as well, so this hand-over to the idle clip is what ends the
        // reaction.
        if (const auto next = AvatarAnimations::getTransition(name))
            _transitions += clip->completed.connect([this, next] { playAnimation(*next); });
    }

    const double size = monster.mobileSize();
    // A negative x scale mirrors the picture; y stays positive to keep it upright.
    _display->setScale(plainRandom().chance() ? -size : size, size);
}

void Avatar::playAnimation(std::string_view name) {
    const auto clip = _animations.find(name);
    if (clip == _animations.end()) return;
    putAwayCurAnimation();

    _curAnimation = clip->second;
    _curAnimation->setCurrentFrame(START_FRAME);
    _curAnimation->play();
    _display->addChildAt(_curAnimation, 0);
    if (Juggler* juggler = BoneFactory::instance().juggler()) _ticking = juggler->attach(*_curAnimation);
}

void Avatar::putAwayCurAnimation() {
    _ticking.cancel();
    if (const AtlasClipPtr clip = std::exchange(_curAnimation, nullptr)) {
        clip->stop();
        clip->removeFromParent();
    }
}

void Avatar::pause() {
    if (_curAnimation) _curAnimation->pause();
}

double Avatar::getAnimationDuration(std::string_view name) const {
    const auto clip = _animations.find(name);
    return clip == _animations.end() ? 0 : clip->second->totalTime();
}

double Avatar::reachAboveOrigin() const {
    const auto idle = _animations.find(AvatarAnimations::IDLE);
    if (idle == _animations.end()) return 0;
    // Frame content passes through its framing, the clip and then the display, so mirroring and
    // growth count. A highest edge at y = -120 gives 120, and the start at 0 keeps the result from
    // being negative.
    const Matrix toParent = idle->second->matrix().then(_display->matrix());
    double top = 0;
    for (const TexturePtr& frame : idle->second->frames())
        top = std::min(top, toParent.apply(frame->framing().transform.apply(frame->content())).y);
    return -top;
}

void Avatar::increaseScale(double fraction, bool flip) {
    // Both axes take the same factor, which preserves a mirrored x: (-2, 2) with 0.5 becomes (-3,
    // 3), or (3, -3) when flipped.
    const double factor = flip ? -(1 + fraction) : 1 + fraction;
    _display->setScale(_display->scaleX() * factor, _display->scaleY() * factor);
}

void Avatar::dispose() {
    putAwayCurAnimation();
    _transitions.clear();
    _animations.clear();
    _display->dispose();
}

std::shared_ptr<Avatar> generateAvatar(Monster& monster) {
    auto avatar = std::make_shared<Avatar>();
    avatar->initMonster(monster);
    avatar->playIdle();
    monster.setAvatar(avatar);
    return avatar;
}

std::shared_ptr<Avatar> avatarOf(const Monster& monster) {
    return std::dynamic_pointer_cast<Avatar>(monster.avatar());
}

}  // namespace ostrevan
