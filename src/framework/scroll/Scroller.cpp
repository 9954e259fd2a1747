/*
 * Moves a content node with a dragging pointer, lets it glide on after the release, and keeps its
 * place as a percentage on each axis. The first startScroll of a drag only records where it
 * begins; later points move the content once they have left the hold area, and fling turns the
 * recent samples into a throw. Both axes share the same methods through the member pointers in
 * Axis. Measure the content and set the bounds before a drag, because beginDrag fixes the room to
 * scroll until the next one.
 */
#include "framework/scroll/Scroller.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double RUBBER_BAND = 0.5;
constexpr double SAMPLE_MS = 50;
constexpr double MIN_FLING_SECONDS = 0.02;

double now() {
    return static_cast<double>(Runtime::current().now());
}

/// Stores a setting and notes it for export; false when it had that value already.
template <typename T>
bool change(T& setting, std::optional<T>& exported, T value) {
    if (setting == value) return false;
    exported = setting = std::move(value);
    return true;
}

}  // namespace

void Scroller::setContent(NodePtr content) {
    _content = std::move(content);
    updateContentDimensions();
}

void Scroller::updateContentDimensions() {
    if (!_content) {
        _x.contentSize = _y.contentSize = 0;
        return;
    }
    // Bounds less the node's own place give the reach from its origin: a foot at 620 with the
    // content at 20 makes 600. Call this again after rows are added, since only setContent does so
    // by itself.
    const Rect bounds = _content->bounds();
    _x.contentSize = std::max(0.0, bounds.right() - _content->x());
    _y.contentSize = std::max(0.0, bounds.bottom() - _content->y());
}

void Scroller::setGpuTouch(const NodePtr& target) {
    _scrollHandler = std::make_unique<GpuScrollHandler>(target, *this);
}

void Scroller::setClassicTouch(const NodePtr& target) {
    _scrollHandler = std::make_unique<ClassicScrollHandler>(target, *this);
}

void Scroller::setGpuTouch(const SpritePtr& target, const Rect& window) {
    target->setHitArea(window);
    _scrollHandler = std::make_unique<GpuScrollHandler>(target, *this, window);
}

void Scroller::setClassicTouch(const SpritePtr& target, const Rect& window) {
    target->setHitArea(window);
    _scrollHandler = std::make_unique<ClassicScrollHandler>(target, *this, window);
}

void Scroller::dispose() {
    _scrollHandler.reset();
    _motions.clear();
}

void Scroller::startScroll(Point point) {
    if (disabled || !_content) return;
    if (!_isDragging) return beginDrag(point);
    if (!_isHoldAreaDone && !hasLeftHoldArea(point)) return;

    _isHoldAreaDone = true;
    drag(_y, point);
    drag(_x, point);
}

void Scroller::beginDrag(Point point) {
    // A glide still running would pull against the pointer, and the offsets below need a content
    // at rest.
    killTweensOf(_content);
    _dragStart = point;
    _isDragging = true;
    _isHoldAreaDone = false;
    for (Axis* axis : {&_x, &_y}) {
        const double position = _content->position().*axis->of;
        // Keeps the grabbed spot under the pointer: a press at 300 on content at -100 gives 400,
        // so a later point at 280 asks for -120.
        axis->offset = point.*axis->of - position;
        axis->overlap = std::max(0.0, axis->contentSize - axis->bound);
        axis->newer = axis->older = {position, now()};
    }
}

// Movement along a locked axis does not count: on a vertical list, 30 to the side and 4 down is 4,
// short of the default 10.
bool Scroller::hasLeftHoldArea(Point point) const {
    const Point moved = point - *_dragStart;
    const double across = _orientation == Orientation::Vertical ? 0 : moved.x;
    const double down = _orientation == Orientation::Horizontal ? 0 : moved.y;
    return std::abs(across + down) >= _holdArea;
}

void Scroller::drag(Axis& axis, Point point) {
    if (_orientation == axis.lockedIn) return;

    const double wanted = point.*axis.of - axis.offset;
    const double allowed = std::clamp(wanted, -axis.overlap, 0.0);
    Point position = _content->position();
    double& place = position.*axis.of;
    // Within the range the content follows one to one, beyond an edge by half: wanting 30 where 0
    // is allowed gives 15, or 0 with stick touch.
    if (wanted == allowed)
        place = &axis == &_y ? std::trunc(wanted) : wanted;
    else
        place = _isStickTouch ? allowed : std::trunc(allowed + (wanted - allowed) * RUBBER_BAND);
    _content->setPosition(position);

    // The samples move up once the older one is more than 50 ms old, so that a throw is measured
    // over recent movement and not over the whole drag.
    if (now() - axis.older.time > SAMPLE_MS) axis.older = std::exchange(axis.newer, {place, now()});
    computePercent(axis, false);
}

ThrowAxis Scroller::throwOf(const Axis& axis) const {
    // The floor keeps a release right after a sample from giving a huge speed: 10 units in 5 ms
    // count as 500 a second, not 2000.
    const double seconds = std::max((now() - axis.older.time) / 1000, MIN_FLING_SECONDS);
    // Without a drag the samples are those of an earlier one, and would send a resting list off again.
    const double moved = _isDragging ? _content->position().*axis.of - axis.older.position : 0;
    return {.velocity = moved / seconds, .min = -axis.overlap, .max = 0};
}

void Scroller::fling() {
    if (!_dragStart || !_content) return;

    ThrowSpec glide{.x = throwOf(_x), .y = throwOf(_y), .ease = ease()};
    if (_isStickTouch) glide.minDuration = glide.overshootTolerance = 0;
    _motions += throwTween(_content, glide, {.onUpdate = [this] {
                               computeXPerc();
                               computeYPerc();
                           }});
    // Cleared after throwOf has run, which takes the velocity as 0 when no drag is on.
    _isDragging = false;
}

void Scroller::computePercent(Axis& axis, bool animate) {
    const double range = axis.contentSize - axis.bound;
    // Content no larger than its bound leaves no range to divide by, so the percentage stays as it
    // was.
    if (!_content || _orientation == axis.lockedIn || !(range > 0)) return;

    if (animate) {
        TweenSpec move{.ease = ease()};
        move.*axis.tweened = -axis.percent * range / 100;
        _motions += tween(_content, _duration, move, TweenCallbacks{});
    } else {
        // With a range of 200, a position of -50 is 25 percent; an overshoot counts as 0 or 100.
        axis.percent = std::clamp(-(_content->position().*axis.of), 0.0, range) * 100 / range;
    }
}

void Scroller::computeXPerc(bool animate) {
    computePercent(_x, animate);
}

void Scroller::computeYPerc(bool animate) {
    computePercent(_y, animate);
}

void Scroller::setBoundWidth(double width) {
    if (change(_x.bound, _changed.boundWidth, width)) computeXPerc(true);
}

void Scroller::setBoundHeight(double height) {
    if (change(_y.bound, _changed.boundHeight, height)) computeYPerc(true);
}

void Scroller::setXPerc(double percent) {
    if (change(_x.percent, _changed.xPerc, percent)) computeXPerc(true);
}

void Scroller::setYPerc(double percent) {
    if (change(_y.percent, _changed.yPerc, percent)) computeYPerc(true);
}

void Scroller::setOrientation(Orientation orientation) {
    change(_orientation, _changed.orientation, orientation);
}

void Scroller::setEaseType(std::string name) {
    change(_easeType, _changed.easeType, std::move(name));
}

void Scroller::setDuration(double seconds) {
    change(_duration, _changed.duration, seconds);
}

void Scroller::setStickTouch(bool isStickTouch) {
    change(_isStickTouch, _changed.isStickTouch, isStickTouch);
}

void Scroller::setHoldArea(double distance) {
    change(_holdArea, _changed.holdArea, distance);
}

void Scroller::importProp(const Properties& properties) {
    // First the settings that shape a move, then those that start one.
    if (properties.orientation) setOrientation(*properties.orientation);
    if (properties.easeType) setEaseType(*properties.easeType);
    if (properties.duration) setDuration(*properties.duration);
    if (properties.isStickTouch) setStickTouch(*properties.isStickTouch);
    if (properties.holdArea) setHoldArea(*properties.holdArea);
    if (properties.boundWidth) setBoundWidth(*properties.boundWidth);
    if (properties.boundHeight) setBoundHeight(*properties.boundHeight);
    // Percentages follow the bounds, since content size less bound turns them into a distance.
    if (properties.yPerc) setYPerc(*properties.yPerc);
    if (properties.xPerc) setXPerc(*properties.xPerc);
}

}  // namespace ostrevan
