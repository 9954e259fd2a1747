/*
 * Creates short-lived nodes on the canvas, on its text holder or on a container from the caller,
 * and sees to their removal. Floaters and sparks go through `addEffect`, which disposes of them
 * after a set time. The level-up burst and the primal aura are held in members instead, so that
 * they can be restarted or replaced, and the outsider's eye ends in that same burst. Emitter files
 * are read on first use and their settings kept.
 */
#include "gamelib/world/GpuEffectsManager.h"

#include "core/text/Formatters.h"
#include "framework/assets/Atlases.h"
#include "gamelib/embed/FontEmbeds.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/motion/Tween.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {
namespace {

constexpr double BURST_SECONDS = 0.5;
constexpr double EYE_FLIGHT_SECONDS = 1.2;

TextFieldPtr makeFloater(const char* font, double size, const std::string& text, Point position) {
    const TextFormat format{
        .font = font, .size = size, .color = 0xFFFFFF, .align = HAlign::Center, .vAlign = VAlign::Center};
    auto floater = std::make_shared<TextField>(300, 50, format, text);
    floater->setPosition(position);
    return floater;
}

}  // namespace

GpuEffectsManager::GpuEffectsManager(SpritePtr canvas, Juggler& juggler)
    : _canvas(std::move(canvas)), _textHolder(std::make_shared<Sprite>()), _juggler(juggler) {
    // The layer lies over things that can be touched and must not catch the touches itself.
    _canvas->setTouchable(false);
    _textHolder->setName("floaters");
    // At the bottom of the canvas, so sparks added later are drawn over the numbers.
    _canvas->addChildAt(_textHolder, 0);
}

void GpuEffectsManager::showFloaters(bool on) {
    logDebug("GpuEffectsManager: showFloaters {}", on);
    // The player's option is left as it is: floaters and sparks need both their own switch and
    // `allVisualEffects`.
    goldGainEnabled = hitEffectEnabled = damageEnabled = on;
}

void GpuEffectsManager::showGoldGain(Point position, const BigNumber& amount) {
    if (!goldGainEnabled || !allVisualEffects) return;
    const TextFieldPtr floater = makeFloater(FontEmbeds::GOLD_FONT, 31, "+" + shortenNumber(amount), position);
    // Half of the field's width of 300, so the centred text stays over the point while it shrinks.
    floater->setPivot(150, 20);

    tween(floater, 0.22, {.scale = fromTo(1.9, 1), .ease = Ease::CubicOut});
    tween(floater, 0.6, {.y = position.y - plainRandom().integer(80, 100), .ease = Ease::CubicOut});
    // The fade runs from 0.4 to 1 second, so the floater is invisible before it is disposed of at
    // 1.2.
    tween(floater, 0.6, {.alpha = 0, .ease = Ease::Linear, .delay = 0.4});
    addEffect(floater, 1.2, _textHolder);
}

void GpuEffectsManager::showClickDamage(Point position, const BigNumber& amount, bool critical) {
    if (!damageEnabled || !allVisualEffects) return;
    const TextFieldPtr floater = makeFloater(FontEmbeds::DAMAGE_FONT, 35, shortenNumber(amount), position);
    floater->setPivot(150, 25);
    floater->setSkewX(0.15);
    if (critical) {
        floater->setScale(1.2);
        floater->setColor(0xFF0000);
    }

    const double endX = position.x + plainRandom().integer(200, 260);
    const double endY = position.y + plainRandom().integer(-10, 10);
    // The number flies in an arc: from (100, 300) it bends by way of (250, 135) and comes down at
    // x 300 to 360, y 290 to 310. Its fade ends at 0.8 seconds, just when it is removed.
    tween(floater, 0.6, {.x = through(position.x + 150, endX), .y = through(position.y - 165, endY)});
    tween(floater, 0.3, {.alpha = 0, .ease = Ease::Linear, .delay = 0.5});
    addEffect(floater, 0.8, _textHolder);
}

void GpuEffectsManager::addHitEffect(Point position, bool critical) {
    if (!hitEffectEnabled || !allVisualEffects) return;
    const AtlasClipPtr spark = atlasReel("hit");
    if (!spark) return;
    spark->setPosition(position);
    spark->setPivot(41, 60);
    spark->setRotation(plainRandom().real(-0.25, 0.25));
    spark->setScale(critical ? 2 : 2.5);
    spark->setLoop(false);
    _juggler.add(spark);
    addEffect(spark, spark->totalTime());
}

void GpuEffectsManager::addLevelUpEffect(const SpritePtr& container, Point position) {
    if (!allVisualEffects) return;
    // A burst also ends with the row that it was shown on.
    if (!_curLevelParticles || _curLevelParticles->isDisposed()) {
        _curLevelParticles = makeParticles(_levelUpConfig, "particles/levelup.xml");
        if (!_curLevelParticles) return;
        // The member is emptied before the system is disposed of, so the next request makes a new
        // one. The temporary keeps the system alive during the call.
        _onBurstOver =
            _curLevelParticles->completed.connect([this] { removeEffect(std::exchange(_curLevelParticles, {})); });
    }
    container->addChild(_curLevelParticles)->setPosition(position);
    _curLevelParticles->start(BURST_SECONDS);
}

void GpuEffectsManager::addPrimalEffect(const SpritePtr& container, Point position) {
    if (!allVisualEffects) return;
    // The old aura goes first, even if the new one then can't be made.
    removePrimalEffect();
    _curPrimalParticles = makeParticles(_primalConfig, "particles/primal.xml");
    if (!_curPrimalParticles) return;
    container->addChild(_curPrimalParticles)->setPosition(position);
    // Started without a duration, unlike the burst, because it has to last until
    // `removePrimalEffect`.
    _curPrimalParticles->start();
}

void GpuEffectsManager::removePrimalEffect() {
    if (_curPrimalParticles) removeEffect(std::exchange(_curPrimalParticles, {}));
}

void GpuEffectsManager::addOutsiderLevelUpEffect(const SpritePtr& container, const Node& target, Point start,
                                                 std::function<void()> onComplete) {
    const double bendX = start.x - plainRandom().integer(70, 120);
    const int side = plainRandom().chance() ? 1 : -1;
    const double bendY = start.y + side * plainRandom().integer(0, 40);
    // Read once at launch, so the eye does not follow a target that moves. The position is used in
    // the container's space, so the target should share that space.
    const Point end = target.position();

    const ImagePtr eye = container->addChild(atlasImage("eyeball", start));
    // The container is held weakly, so a flight does not prolong its life. With visual effects off
    // the burst is skipped, but `onComplete` is still called.
    const auto arrive = [this, flown = eye.get(), holder = std::weak_ptr(container), end, onComplete] {
        flown->dispose();
        if (const SpritePtr row = holder.lock()) addLevelUpEffect(row, end + Point{0, 45});
        if (onComplete) onComplete();
    };
    tween(eye, EYE_FLIGHT_SECONDS, {.scale = fromTo(0.7, 0.5), .ease = Ease::SineIn});
    // The handles are collected rather than held singly because several eyes may be in flight at
    // once.
    _eyeFlights += tween(eye, EYE_FLIGHT_SECONDS,
                         {.x = through(bendX, end.x), .y = through(bendY, end.y), .ease = Ease::SineOut}, arrive);
}

void GpuEffectsManager::addEffect(const NodePtr& effect, double seconds, const SpritePtr& holder) {
    (holder ? holder : _canvas)->addChild(effect);
    // The effect holds its own pending removal, which ties the raw pointer in the callback to the
    // life of the node.
    effect->keep(_juggler.delayCall([shown = effect.get()] { shown->dispose(); }, seconds));
}

void GpuEffectsManager::removeEffect(const NodePtr& effect) {
    effect->dispose();  // the juggler forgets a clip when it is freed
}

void GpuEffectsManager::removeByName(std::string_view name) {
    if (!name.empty()) _canvas->removeChild(_canvas->childByName(name));
}

void GpuEffectsManager::clear() {
    // Disposing changes the list of children, so the loop walks a copy. The text holder is spared
    // because later floaters need it; just its contents go. Effects on other containers are not
    // touched.
    for (const NodePtr& effect : std::vector(_canvas->children()))
        if (effect != _textHolder) effect->dispose();
    _textHolder->removeChildren(true);
}

ParticleSystemPtr GpuEffectsManager::makeParticles(std::optional<EmitterConfig>& config, std::string_view file) {
    // A missing file leaves the settings empty, so the next request tries to read it again.
    if (!config) {
        const auto xml = readFile(assetPath(file));
        if (!xml) {
            logWarning("GpuEffectsManager: {} is missing", file);
            return nullptr;
        }
        config = EmitterConfig::fromXml(*xml);
    }
    auto particles = std::make_shared<ParticleSystem>(*config, atlasTexture("circle_particle"));
    // The system is ticked from here on, but the caller still has to place it and start it.
    _juggler.add(particles);
    return particles;
}

}  // namespace ostrevan
