/*
 * Places, measures, hit-tests and draws one node of the scene tree, and carries stage changes and
 * disposal down to its descendants. Matrices lead from a node to its parent, so drawing and global
 * bounds chain them outward, while `pick` receives a point already in the node's own coordinates.
 * The virtual `measure`, `pickContent`, `draw` and `childList` let a container extend these walks
 * to its children. Walks that run listeners go over a copy of the child list, because a listener
 * may change the tree.
 */
#include "platform/scene/Node.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/scene/render/DrawList.h"

#include <cmath>
#include <utility>

namespace ostrevan {

namespace {

/// The scale at which a length of `unscaled` becomes `wanted`, mirrored if `current` is.
double scaleFor(double wanted, double unscaled, double current) {
    // A zero extent cannot be scaled to a size, so the current scale stays. With an extent of 50,
    // a wanted 100 and a current scale of -0.5 the result is -2, still mirrored.
    return unscaled > 0 ? std::copysign(wanted / unscaled, current) : current;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    setMask(nullptr);
}

void Node::alignPivot(double across, double down) {
    const Rect box = localBounds();
    _pivot = {box.x + box.width * across, box.y + box.height * down};
}

Matrix Node::matrix() const {
    Matrix m = Matrix::scaling(_scale.x, _scale.y);
    if (_rotation != 0 || _skew != Point{}) {
        const double xAxis = _rotation + _skew.y;
        const double yAxis = _rotation + _skew.x;
        m = {_scale.x * std::cos(xAxis), _scale.x * std::sin(xAxis), -_scale.y * std::sin(yAxis),
             _scale.y * std::cos(yAxis)};
    }
    // `m` has no translation yet, so this shift puts the pivot exactly on the position: with scale
    // 2, pivot x 10 and position x 100 it is 100 - 20 = 80, and 10 then maps to 2 * 10 + 80 = 100.
    const Point shift = _position - m.apply(_pivot);
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

Matrix Node::globalMatrix() const {
    return _parent ? matrix().then(_parent->globalMatrix()) : matrix();
}

std::optional<Rect> Node::measure(const Matrix& transform) const {
    return transform.apply(contentBounds());
}

std::optional<Rect> Node::clippedBounds(const Matrix& transform) const {
    const std::optional<Rect> box = measure(transform);
    return box && _clipRect ? box->intersection(transform.apply(*_clipRect)) : box;
}

Rect Node::boundsUnder(const Matrix& transform) const {
    return clippedBounds(transform).value_or(Rect{transform.tx, transform.ty, 0, 0});
}

Rect Node::localBounds() const {
    return boundsUnder({});
}

Rect Node::bounds() const {
    return boundsUnder(matrix());
}

Rect Node::globalBounds() const {
    return boundsUnder(globalMatrix());
}

Rect Node::boundsIn(const Node& space) const {
    if (&space == this) return localBounds();
    if (&space == _parent) return bounds();
    return boundsUnder(globalMatrix().then(space.globalMatrix().inverted()));
}

void Node::setWidth(double width) {
    _scale.x = scaleFor(width, localBounds().width, _scale.x);
}

void Node::setHeight(double height) {
    _scale.y = scaleFor(height, localBounds().height, _scale.y);
}

void Node::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

std::uint32_t Node::color() const {
    const auto channel = [](float multiplier) { return static_cast<std::uint32_t>(std::lround(multiplier * 255)); };
    return channel(_colorTransform.redMultiplier) << 16 | channel(_colorTransform.greenMultiplier) << 8 |
           channel(_colorTransform.blueMultiplier);
}

// The count on the mask hides it through `isShown` while at least one node uses it, and several
// nodes may share one mask. The destructor comes through here too, so that a mask which outlives
// its user can show again.
void Node::setMask(NodePtr mask) {
    if (_mask) --_mask->_maskUses;
    _mask = std::move(mask);
    if (_mask) ++_mask->_maskUses;
}

Rect Node::maskInParent() const {
    return _parent && _mask->_parent ? _mask->boundsIn(*_parent) : _mask->bounds();
}

// The signals are made on first request, and their mere existence counts: `Sprite::pickContent` no
// longer treats a leaf node that has them as artwork.
NodeSignals& Node::events() {
    if (!_events) _events = std::make_unique<NodeSignals>();
    return *_events;
}

bool Node::hearsTaps() const {
    return _events && (!_events->click.empty() || !_events->mouseDown.empty() || !_events->mouseUp.empty());
}

NodePtr Node::hitTest(Point local) {
    Node* hit = pick(local);
    return hit ? hit->shared_from_this() : nullptr;
}

Node* Node::pick(Point local) {
    if (!isShown() || !_touchable) return nullptr;
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    if (_mask && !maskInParent().contains(matrix().apply(local))) return nullptr;
    return pickContent(local);
}

Node* Node::pickContent(Point local) {
    return _mouseEnabled && contentBounds().contains(local) ? this : nullptr;
}

void Node::removeFromParent(bool andDispose) {
    if (andDispose)
        dispose();
    else if (_parent)
        _parent->removeChild(shared_from_this());
}

void Node::dispose() {
    // There is no owner left to extend when a destructor disposes its own node.
    if (NodePtr self = weak_from_this().lock()) {
        // Removal comes first, so listeners hear that the node left the stage before they hear
        // that it is disposed.
        if (_parent) _parent->removeChild(self);
        if (Runtime::exists()) Runtime::current().deferDestruction(std::move(self));
    }
    release();
}

void Node::release() {
    if (!std::exchange(_isDisposed, true)) {
        onDispose();
        if (_events) _events->disposed.emit();
    }
    // The list is moved out before it is cleared, so a handle that reaches back into the node as
    // it ends finds an empty list, not one in the middle of destruction. This runs on repeated
    // calls too, for handles kept since.
    std::exchange(_kept, {}).clear();
    if (const auto* children = childList())
        for (const NodePtr& child : std::vector(*children))
            child->release();
}

void Node::setStage(Stage* stage) {
    if (_stage == stage) return;
    if (_stage && _stage->focus().get() == this) _stage->setFocus(nullptr);
    _stage = stage;
    onStageChanged(stage != nullptr);
    if (_events) (stage ? _events->addedToStage : _events->removedFromStage).emit();
    // A listener may move nodes about, so each child follows whatever its parent is by then.
    if (const auto* children = childList())
        for (const NodePtr& child : std::vector(*children))
            if (child->_parent) child->setStage(child->_parent->_stage);
}

void Node::forgetStage() {
    // Silently, because the runtime is being taken down and the listeners' singletons may be gone.
    _stage = nullptr;
    if (const auto* children = childList())
        for (const NodePtr& child : *children)
            child->forgetStage();
}

void Node::render(DrawList& list, const DrawState& parentState) const {
    if (isShown() && _alpha > 0) render(list, parentState, matrix());
}

// This overload skips the `isShown` and alpha tests for the node itself, so a caller can draw a
// hidden node with it; a sprite's children still go through the testing overload.
void Node::render(DrawList& list, const DrawState& parentState, const Matrix& matrix) const {
    DrawState state = parentState;
    state.matrix = matrix.then(parentState.matrix);
    state.alpha *= static_cast<float>(_alpha);
    state.color = _colorTransform.then(parentState.color);
    state.greyscale = state.greyscale || _greyscale;
    if (_blendMode != BlendMode::Normal) state.blend = _blendMode;
    if (_clipRect) state.clip = state.clip.intersection(state.matrix.apply(*_clipRect));
    // `maskInParent` gives parent coordinates, hence the parent's matrix here and not
    // `state.matrix`.
    if (_mask) state.clip = state.clip.intersection(parentState.matrix.apply(maskInParent()));
    if (!state.clip.isEmpty()) draw(list, state);
}

}  // namespace ostrevan
