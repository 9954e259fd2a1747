/*
 * Keeps an ordered list of children and extends measuring, picking, drawing and name lookup to
 * them. Drawing goes from first to last and picking from last to first, so input meets the topmost
 * child first. Adding and removing update the list and the child's parent link before `setStage`,
 * because that call runs listeners which may look at the tree or change it again.
 */
#include "platform/scene/Sprite.h"

#include <stdexcept>

namespace ostrevan {

Sprite::~Sprite() {
    for (const NodePtr& child : _children)
        child->_parent = nullptr;
}

void Sprite::addChildAt(NodePtr child, int index) {
    if (!child) throw std::invalid_argument("Cannot add a null child to '" + name() + "'");
    // The walk starts at this sprite, so it refuses both the sprite itself and its ancestors; a
    // cycle would make the walks up the parents endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent)
        if (ancestor == child.get()) throw std::invalid_argument("Cannot add '" + child->name() + "' to itself");

    if (child->_parent == this) {
        // A child that merely changes its place gets no stage signals. The index counts in the
        // list without it: moving A to 1 in A, B, C gives B, A, C.
        std::erase(_children, child);
    } else {
        // A loop, because a listener that hears the removal may put the child under yet another
        // parent.
        while (child->_parent)
            child->_parent->removeChild(child);
        child->_parent = this;
    }
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->setStage(stage());
}

void Sprite::removeChild(const NodePtr& child, bool andDispose) {
    if (!child || child->_parent != this) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `child` may be the very element that is erased
    const NodePtr removed = child;
    std::erase(_children, removed);
    removed->_parent = nullptr;
    // The flag belongs to the former parent's frames; left false, it would keep the node hidden
    // elsewhere.
    removed->_isInFrame = true;
    removed->setStage(nullptr);
    if (andDispose) removed->dispose();
}

void Sprite::removeChildren(bool andDispose) {
    for (const NodePtr& child : std::vector(_children))
        removeChild(child, andDispose);
}

void Sprite::setChildIndex(const NodePtr& child, int index) {
    if (child && child->_parent == this) addChildAt(child, index);
}

int Sprite::childIndex(const NodePtr& child) const {
    const auto found = std::ranges::find(_children, child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const NodePtr& node) const {
    for (const Node* ancestor = node.get(); ancestor; ancestor = ancestor->_parent)
        if (ancestor == this) return true;
    return false;
}

NodePtr Sprite::childByName(std::string_view name) const {
    NodePtr inOtherFrame;
    for (const NodePtr& child : _children) {
        if (child->name() != name) continue;
        if (child->_isInFrame) return child;
        if (!inOtherFrame) inOtherFrame = child;
    }
    return inOtherFrame;
}

NodePtr Sprite::findNearest(std::string_view name) const {
    if (NodePtr direct = childByName(name)) return direct;
    // The search goes level by level, so a shallower match wins. The queue grows while it is
    // walked, hence an index in place of an iterator.
    std::vector<const Sprite*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->_children) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (!sprite) continue;
            if (NodePtr found = sprite->childByName(name)) return found;
            queue.push_back(sprite);
        }
    }
    return nullptr;
}

NodePtr Sprite::findPath(std::string_view path) const {
    const std::size_t dot = path.find('.');
    NodePtr first = findNearest(path.substr(0, dot));
    if (dot == std::string_view::npos) return first;
    const auto* sprite = dynamic_cast<const Sprite*>(first.get());
    return sprite ? sprite->findPath(path.substr(dot + 1)) : nullptr;
}

void Sprite::throwMissing(std::string_view path) const {
    const char* fault = findPath(path) ? "' is of another kind in '" : "' is missing from '";
    throw std::out_of_range("The child '" + std::string(path) + fault + name() + "'");
}

Rect Sprite::contentBounds() const {
    return measure({}).value_or(Rect{});
}

// Matrices are combined down to the leaves, so a leaf's box is taken once, under the whole
// transform; boxing level by level would inflate turned content. An empty container gives nothing
// and so does not stretch the total.
std::optional<Rect> Sprite::measure(const Matrix& transform) const {
    std::optional<Rect> total;
    for (const NodePtr& child : _children) {
        if (!child->_isInFrame) continue;
        if (const auto box = child->clippedBounds(child->matrix().then(transform)))
            total = total ? total->united(*box) : *box;
    }
    return total;
}

Node* Sprite::pickContent(Point local) {
    if (!mouseEnabled() && !_mouseChildren) return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        Node& child = **it;
        // A node that cannot hold children and has no signals counts as the sprite's own picture,
        // so it is skipped when the sprite itself takes no input.
        const bool isArtwork = !child.childList() && !child._events;
        if (isArtwork && !mouseEnabled()) continue;
        const Matrix toParent = child.matrix();
        if (!toParent.isInvertible()) continue;
        if (Node* hit = child.pick(toParent.inverted().apply(local))) return _mouseChildren ? hit : this;
    }
    return _hitArea && mouseEnabled() && _hitArea->contains(local) ? this : nullptr;
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
    for (const NodePtr& child : _children)
        child->render(list, state);
}

}  // namespace ostrevan
