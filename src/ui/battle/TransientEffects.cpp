#include "ui/battle/TransientEffects.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/UserData.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/motion/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace ostrevan {
namespace {

constexpr double SLIDE_DISTANCE = 80;
constexpr double SLIDE_SECONDS = 0.25;
constexpr double FADE_SECONDS = 0.4;
constexpr double EDGE_MARGIN = 10;
/// Between a message and what it keeps clear of; it also covers the letters' outline.
constexpr double CLEARANCE = 6;
/// How often the messages that are up look whether something has come to lie where they stand (a tab panel that
/// opened, a monster's longer name), and how quickly one then steps aside.
constexpr double CLEAR_CHECK_SECONDS = 0.1;
constexpr double STEP_ASIDE_SECONDS = 0.15;
constexpr int STUCK_CHECKS = 5;
/// A message that finds no room is tried smaller by this step, down to this share of its size.
constexpr double SHRINK_STEP = 0.92;
/// Rectangles closer than this only touch.
constexpr double TOUCHING = 0.01;
constexpr double SMALLEST_SHARE = 0.6;
/// Nor is any text written smaller than this.
constexpr double SMALLEST_TEXT_SIZE = 11;

constexpr double FLOAT_SECONDS = 0.6;
constexpr double MAX_HIT_TILT = 15 * std::numbers::pi / 180;

/// For a player who attacks with a modifier key held down.
constexpr std::array TAUNTS{N_("That tickles!"), N_("Is that all?"),       N_("Let go of that key!"),
                            N_("Yawn..."),       N_("Try the other hand"), N_("Was that a breeze?"),
                            N_("No shortcuts!")};

/// Moves the text inside its clip, so that a message for a place near the screen's side is not cut off.
void keepOnScreen(TextField& field, double layoutX, Point position, double scale) {
    const double reach = std::min(field.textWidth() * scale / 2 + EDGE_MARGIN, SCREEN_WIDTH / 2);
    const double middle = std::clamp(position.x, reach, SCREEN_WIDTH - reach);
    field.setX(layoutX + (middle - position.x) / scale);
}

Rect grown(const Rect& rect, double by) {
    return Rect::fromEdges(rect.x - by, rect.y - by, rect.right() + by, rect.bottom() + by);
}

Rect moved(const Rect& rect, Point by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// The size of the smallest letters under the node, in its own units; none when it holds no text.
std::optional<double> smallestLetters(const Node& node, double scale = 1) {
    if (const auto field = dynamic_cast<const TextField*>(&node))
        return field->text().empty() ? std::nullopt : std::optional(field->shownFontSize() * scale);
    std::optional<double> smallest;
    if (const auto sprite = dynamic_cast<const Sprite*>(&node))
        for (const NodePtr& child : sprite->children())
            if (const std::optional<double> size = smallestLetters(*child, scale * std::abs(child->scaleY())))
                smallest = std::min(smallest.value_or(*size), *size);
    return smallest;
}

ClipPtr makeFloater(std::string_view layout, std::string_view text, Point position, double scale) {
    ClipPtr floater = Layout::create(layout);
    TextManager::setText(floater->child<TextField>("message"), text);
    floater->setPosition(position);
    floater->setScale(scale);
    return floater;
}

}  // namespace

TransientEffects::TransientEffects(SpritePtr canvas, Juggler& juggler) : _canvas(std::move(canvas)), _juggler(juggler) {
    _canvas->setTouchable(false);
    _keepingClear = _juggler.repeatCall([this] { keepClear(); }, CLEAR_CHECK_SECONDS);
}

void TransientEffects::showGeneralMessage(const BattleMessage& message) {
    removeByName(message.name);

    const Point start = message.position - Point{SLIDE_DISTANCE, 0};
    const ClipPtr clip = makeFloater("GeneralMessage", message.text, start, message.scale);
    clip->setName(message.name);
    const auto field = clip->child<TextField>("message");
    field->setTextColor(message.color);

    forgetGone();
    const MessageSurroundings around = _surroundings ? _surroundings() : MessageSurroundings{};
    Shown shown{.message = clip,
                .wanted = message.position,
                .scale = message.scale,
                .layoutX = field->x(),
                .seconds = message.seconds,
                .whileCovered = message.whileCovered};
    const Point rest = settle(shown, roomAround(around, nullptr)).value_or(message.position);
    shown.rest = rest;
    clip->setPosition(rest - Point{SLIDE_DISTANCE, 0});
    _shown.push_back(shown);

    tween(clip, SLIDE_SECONDS, {.x = rest.x, .alpha = fromTo(0, 1), .ease = Ease::CubicOut});
    tween(clip, FADE_SECONDS, {.alpha = 0, .ease = Ease::CubicOut, .delay = message.seconds});
    addEffect(clip, message.seconds + FADE_SECONDS);
}

std::optional<Point> TransientEffects::settle(Shown& shown, const Room& room) {
    const NodePtr node = shown.message.lock();
    if (!node) return std::nullopt;
    const auto clip = std::dynamic_pointer_cast<Clip>(node);
    const auto field = clip ? clip->find<TextField>("message") : nullptr;
    // The rectangle that it covers around its origin at that scale, a message's text kept on the screen.
    const auto drawnAt = [&](Point wanted, double scale) {
        if (!field) return Matrix::scaling(scale, scale).apply(node->localBounds());
        keepOnScreen(*field, shown.layoutX, wanted, scale);
        return field->matrix().then(Matrix::scaling(scale, scale)).apply(field->textBounds());
    };
    // Where it finds no room among all that is up, it is drawn smaller, within reason and never below the smallest
    // size that reads. A message meant for a tab panel whose rows leave it no room stands just above the panel, over
    // the battle.
    const double shownX = field ? field->x() : 0;
    const double shownScale = node->scaleX();
    double smallestScale = shown.scale * SMALLEST_SHARE;
    if (const std::optional<double> letters = smallestLetters(*node))
        smallestScale = std::min(std::max(smallestScale, SMALLEST_TEXT_SIZE / *letters), shown.scale);
    std::vector<Point> wishes{shown.wanted};
    if (field && room.viewBottom > 0 && shown.wanted.y >= room.viewBottom)
        wishes.push_back({shown.wanted.x, room.viewBottom - 1});
    for (const Point wanted : wishes)
        for (double scale = shown.scale; scale >= smallestScale; scale *= SHRINK_STEP) {
            const Rect drawn = drawnAt(wanted, scale);
            if (const std::optional<Point> free = nearestFree(room, drawn, wanted)) {
                node->setScale(scale);
                shown.text = drawn;
                shown.wanted = wanted;
                return free;
            }
        }
    // No room at any size: it stays as it was, and the others keep clear of it
    if (field) field->setX(shownX);
    node->setScale(shownScale);
    shown.text = field ? field->matrix().then(Matrix::scaling(shownScale, shownScale)).apply(field->textBounds())
                       : Matrix::scaling(shownScale, shownScale).apply(node->localBounds());
    return std::nullopt;
}

void TransientEffects::forgetGone() {
    std::erase_if(_shown, [this](const Shown& shown) {
        const std::shared_ptr<Node> message = shown.message.lock();
        return !message || message->parent() != _canvas.get();
    });
}

TransientEffects::Room TransientEffects::roomAround(const MessageSurroundings& around, const Shown* except) const {
    Room room{.viewBottom = around.viewBottom};
    for (const Rect& obstacle : around.obstacles)
        room.taken.push_back(grown(obstacle, CLEARANCE));
    for (const Shown& shown : _shown)
        if (&shown != except) room.taken.push_back(grown(moved(shown.text, shown.rest), CLEARANCE));
    return room;
}

bool TransientEffects::isFree(const Room& room, const Rect& text, Point place, Point wanted) {
    // A message meant for the battle's view stays in it, and one meant for the panel below stays there.
    const bool isInView = room.viewBottom <= 0 || wanted.y < room.viewBottom;
    const double top = isInView ? 0 : room.viewBottom;
    const double bottom = isInView && room.viewBottom > 0 ? room.viewBottom : screenHeight();
    // A place that touches an edge is free: the rounding of its reckoning may not make it overlap.
    const Rect area = moved(text, place);
    const Rect inner =
        Rect::fromEdges(area.x + TOUCHING, area.y + TOUCHING, area.right() - TOUCHING, area.bottom() - TOUCHING);
    if (inner.x < 0 || inner.right() > SCREEN_WIDTH || inner.y < top || inner.bottom() > bottom) return false;
    return std::ranges::none_of(room.taken, [&](const Rect& other) { return other.intersects(inner); });
}

std::optional<Point> TransientEffects::nearestFree(const Room& room, const Rect& text, Point wanted) {
    if (isFree(room, text, wanted, wanted)) return wanted;

    // The nearest free place touches an edge of something in the way on one axis at least, and on the other it
    // keeps the wanted place or touches an edge too.
    const bool isInView = room.viewBottom <= 0 || wanted.y < room.viewBottom;
    const double top = isInView ? 0 : room.viewBottom;
    const double bottom = isInView && room.viewBottom > 0 ? room.viewBottom : screenHeight();
    std::vector<double> xs{wanted.x, -text.x, SCREEN_WIDTH - text.right()};
    std::vector<double> ys{wanted.y, top - text.y, bottom - text.bottom()};
    for (const Rect& other : room.taken) {
        xs.insert(xs.end(), {other.x - text.right(), other.right() - text.x});
        ys.insert(ys.end(), {other.y - text.bottom(), other.bottom() - text.y});
    }
    std::vector<std::pair<double, Point>> places;
    places.reserve(xs.size() * ys.size());
    for (const double x : xs)
        for (const double y : ys)
            places.emplace_back(std::hypot(x - wanted.x, y - wanted.y), Point{x, y});
    std::ranges::sort(places, {}, &std::pair<double, Point>::first);
    for (const auto& [distance, place] : places)
        if (isFree(room, text, place, wanted)) return place;
    return std::nullopt;
}

void TransientEffects::keepClear() {
    forgetGone();
    if (_shown.empty()) return;
    const MessageSurroundings around = _surroundings ? _surroundings() : MessageSurroundings{};
    if (around.isCovered) {
        // A screen has come over the battle: the fight's messages go, and those of the screen stay.
        for (const Shown& shown : std::vector<Shown>(_shown))
            if (const std::shared_ptr<Node> message = shown.message.lock(); message && !shown.whileCovered)
                removeEffect(message);
        forgetGone();
    }
    for (Shown& shown : _shown) {
        // One that found no room looks again now and then, as what is around it changes.
        const double age = ++shown.checks * CLEAR_CHECK_SECONDS;
        const bool isSliding = age < SLIDE_SECONDS + STEP_ASIDE_SECONDS;
        const std::shared_ptr<Node> message = shown.message.lock();
        // Another node than a message keeps the motion that its owner gave it until that has ended.
        if (!message || (isSliding && shown.seconds <= 0) || (shown.isStuck && shown.checks % STUCK_CHECKS != 0))
            continue;
        const Room room = roomAround(around, &shown);
        if (isFree(room, shown.text, shown.rest, shown.wanted)) continue;
        const std::optional<Point> free = settle(shown, room);
        shown.isStuck = !free;
        if (!free) continue;
        shown.rest = *free;
        if (isSliding) {
            // It slides on to its new place, and fades when it was to.
            killTweensOf(message);
            message->setY(shown.rest.y);
            tween(message, std::max(SLIDE_SECONDS - age, CLEAR_CHECK_SECONDS),
                  {.x = shown.rest.x, .alpha = 1, .ease = Ease::CubicOut});
            tween(message, FADE_SECONDS, {.alpha = 0, .ease = Ease::CubicOut, .delay = shown.seconds - age});
        } else {
            tween(message, STEP_ASIDE_SECONDS, {.x = shown.rest.x, .y = shown.rest.y, .ease = Ease::CubicOut});
        }
    }
}

Point TransientEffects::addPlacedEffect(const NodePtr& effect, Point wanted, double seconds) {
    forgetGone();
    const MessageSurroundings around = _surroundings ? _surroundings() : MessageSurroundings{};
    Shown shown{.message = effect, .wanted = wanted};
    shown.rest = settle(shown, roomAround(around, nullptr)).value_or(wanted);
    effect->setPosition(shown.rest);
    _shown.push_back(shown);
    addEffect(effect, seconds);
    return shown.rest;
}

void TransientEffects::addEffect(const NodePtr& effect, double seconds) {
    _canvas->addChild(effect);
    effect->keep(_juggler.delayCall([&node = *effect] { node.dispose(); }, seconds));
}

void TransientEffects::removeEffect(const NodePtr& effect) {
    _canvas->removeChild(effect, true);
}

void TransientEffects::removeByName(std::string_view name) {
    if (name.empty()) return;
    if (const NodePtr effect = _canvas->childByName(name)) removeEffect(effect);
}

void TransientEffects::clear() {
    _canvas->removeChildren(true);
}

void TransientEffects::showGoldGain(Point position, const BigNumber& amount) {
    const ClipPtr floater = makeFloater("GoldFloater", _("+%s Drell", shortenNumber(amount)), position, 1.9);
    tween(floater, FLOAT_SECONDS, {.y = position.y - plainRandom().integer(80, 100)});
    addEffect(floater, 1.2);
}

void TransientEffects::showClickDamage(Point position, const BigNumber& amount, bool critical, const UserData& user) {
    const bool isTaunted = user.quickLevelUpEnabled() && user.getSkillBonus(SkillBonus::FreeClicks) <= 0;
    const std::string text = isTaunted ? _(plainRandom().pick(TAUNTS)) : shortenNumber(amount);
    const ClipPtr floater = makeFloater("DamageFloater", text, position, critical ? 2.3 : 1);

    const double endX = position.x + plainRandom().integer(120, 180);
    const double endY = position.y + plainRandom().integer(-10, 10);
    tween(floater, FLOAT_SECONDS, {.x = through(position.x + 80, endX), .y = through(position.y - 125, endY)});
    tween(floater, 0.3, {.alpha = 0, .delay = 0.5});
    addEffect(floater, 0.8);
}

void TransientEffects::addHitEffect(Point position) {
    const BitmapAnimationPtr hit = SkarvinBitmapManager::instance().getRandomHit();
    if (!hit) return;
    hit->setPosition(position);
    hit->setRotation(plainRandom().real(-MAX_HIT_TILT, MAX_HIT_TILT));
    addEffect(hit, hit->totalFrames() / Clip::DEFAULT_FPS);
}

void TransientEffects::addLevelUpEffect(const Node& target, Point offset) {
    const BitmapAnimationPtr burst = SkarvinBitmapManager::instance().getLevelUp();
    if (!burst) return;
    burst->setPosition(target.localToGlobal() + offset);
    addEffect(burst, (burst->totalFrames() - 1) / Clip::DEFAULT_FPS);
}

}  // namespace ostrevan
