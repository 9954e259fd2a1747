#pragma once

#include "platform/scene/Node.h"

#include <string_view>

namespace ostrevan {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A node that holds other nodes and draws them in order, the last on top.
class Sprite : public Node {
public:
    Sprite() = default;
    ~Sprite() override;

    /// Puts a node on top, taking it from its former parent, and hands it back.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    /// Makes a node and puts it on top: `auto icon = row->add<Image>(texture)`.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// An index outside the list means its nearer end. Throws for null and for a node that holds this one.
    void addChildAt(NodePtr child, int index);
    /// Does nothing when the node is not a child.
    void removeChild(const NodePtr& child, bool andDispose = false);
    void removeChildren(bool andDispose = false);
    void setChildIndex(const NodePtr& child, int index);

    /// Copy the list to walk it while children come and go.
    const std::vector<NodePtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    const NodePtr& childAt(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    /// -1 when the node is not a child.
    int childIndex(const NodePtr& child) const;
    /// True for this sprite itself and for all its descendants.
    bool contains(const NodePtr& node) const;

    /// The direct child of that name, or null.
    NodePtr childByName(std::string_view name) const;
    /// The nearest descendant of that name, or null when there is none or it is no `T`. Dots narrow the search:
    /// "okButton.textField".
    template <class T = Node>
    std::shared_ptr<T> find(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findPath(path));
    }
    /// Like `find`, for parts that must exist: it throws instead of giving null.
    template <class T = Node>
    std::shared_ptr<T> child(std::string_view path) const {
        auto found = find<T>(path);
        if (!found) throwMissing(path);
        return found;
    }

    /// False makes the sprite itself the target of all input that hits its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// A rectangle of the sprite's own coordinates on which the sprite takes the input that none of its children
    /// takes, as if it drew something there: a list's window, whose gaps between rows answer a drag. It draws
    /// nothing and counts in no bounds.
    const std::optional<Rect>& hitArea() const { return _hitArea; }
    void setHitArea(std::optional<Rect> area) { _hitArea = area; }

protected:
    Rect contentBounds() const override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    std::optional<Rect> measure(const Matrix& transform) const override;
    Node* pickContent(Point local) override;
    const std::vector<NodePtr>* childList() const override { return &_children; }

    NodePtr findPath(std::string_view path) const;
    NodePtr findNearest(std::string_view name) const;
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<NodePtr> _children;
    bool _mouseChildren = true;
    std::optional<Rect> _hitArea;
};

}  // namespace ostrevan
