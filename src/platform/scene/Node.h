#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/input/Events.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

class DrawList;
struct DrawState;
class Sprite;
class Stage;

/// Anything that can stand in the scene. Nodes are made with `std::make_shared` and held by their parent.
///
/// A node's content is shifted by minus its pivot, then scaled, skewed, rotated and moved to its position in the
/// parent. Lengths are design units and angles are radians, clockwise.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Place

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPosition(Point position) { _position = position; }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { _pivot.x = x; }
    void setPivotY(double y) { _pivot.y = y; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    /// Puts the pivot at these fractions of the local bounds: 0 is left or top, 1 is right or bottom.
    void alignPivot(double across = 0.5, double down = 0.5);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void setScale(double x, double y) { _scale = {x, y}; }

    double rotation() const { return _rotation; }
    double skewX() const { return _skew.x; }
    double skewY() const { return _skew.y; }
    void setRotation(double radians) { _rotation = radians; }
    void setSkewX(double radians) { _skew.x = radians; }
    void setSkewY(double radians) { _skew.y = radians; }

    /// From the node's coordinates to its parent's.
    Matrix matrix() const;
    /// From the node's coordinates to those of the top of its tree, which are the stage's when it is shown.
    Matrix globalMatrix() const;
    Point localToGlobal(Point local = {}) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const { return globalMatrix().inverted().apply(global); }

    // Size. Bounds include invisible children and are cut by the clip rectangle, but not by a mask.

    Rect localBounds() const;
    /// In the parent's coordinates.
    Rect bounds() const;
    Rect globalBounds() const;
    /// In the coordinates of any other node of the same tree.
    Rect boundsIn(const Node& space) const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale the node to the size; nodes with a box of their own (nine-slices, text) resize that instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    // Look. All of it is handed down to the children.

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Visible, on its clip's present frame and not serving as a mask: drawn whenever its parent is.
    bool isShown() const { return _visible && _isInFrame && _maskUses == 0; }
    double alpha() const { return _alpha; }
    /// Kept between 0 and 1. A node of alpha 0 still takes input.
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }
    /// The 0xRRGGBB that the node is multiplied by: the plain form of the colour transform.
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb) { _colorTransform = ColorTransform::multiply(rgb); }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }
    bool greyscale() const { return _greyscale; }
    void setGreyscale(bool greyscale) { _greyscale = greyscale; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    /// Only what lies in this rectangle of the node's own coordinates shows and takes input. On a turned or slanted
    /// node the picture is cut by the upright bounds of the rectangle on the stage.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }
    /// Only what lies within the mask's bounds shows and takes input; the mask itself does neither. It stays where
    /// its own parent puts it; a mask without a parent is placed as if it were this node's sibling.
    const NodePtr& mask() const { return _mask; }
    void setMask(NodePtr mask);

    // Input

    /// False lets input pass through the node and all its children.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// False lets input pass through the node and its artwork; children that are containers or have listeners of
    /// their own still take theirs.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }

    /// The node's signals: `_onClick = button->events().click.connect(...)`.
    NodeSignals& events();
    /// Something listens for presses or clicks on the node itself, so that it takes a tap.
    bool hearsTaps() const;
    /// The topmost node here that takes input at a point of this node's coordinates, or null.
    NodePtr hitTest(Point local);

    // Tree and lifetime

    Sprite* parent() const { return _parent; }
    /// Null unless the node hangs under one of the stage's roots.
    Stage* stage() const { return _stage; }
    void removeFromParent(bool andDispose = false);
    /// Takes the node off its parent and drops what it and its descendants `keep`. It may be called twice, and from
    /// the node's own handlers: the node stays whole, with its children, until the current event has ended.
    void dispose();
    bool isDisposed() const { return _isDisposed; }
    /// Ties a handle (a connection, a timer, a gesture's pointer) to the node: it ends when the node is disposed.
    template <class Handle>
    void keep(Handle handle) {
        _kept.push_back(std::make_shared<Handle>(std::move(handle)));
    }

    /// Adds the node to a frame, under the state of its parent.
    void render(DrawList& list, const DrawState& parentState) const;
    /// The same with `matrix` in place of the node's own.
    void render(DrawList& list, const DrawState& parentState, const Matrix& matrix) const;

protected:
    Node();

    /// The extent of the content in the node's own coordinates.
    virtual Rect contentBounds() const = 0;
    /// Adds the content to a frame. `state` already holds this node's matrix, alpha, colour and clipping.
    virtual void draw(DrawList& list, const DrawState& state) const = 0;
    /// Called once by `dispose`, to cancel whatever the node has running.
    virtual void onDispose() {}
    virtual void onStageChanged(bool /*isOnStage*/) {}

private:
    friend class Sprite;
    friend class Clip;
    friend class Stage;
    friend class EventPath;

    /// The bounds of the content under `transform`; nothing for a container without content.
    virtual std::optional<Rect> measure(const Matrix& transform) const;
    virtual Node* pickContent(Point local);
    virtual const std::vector<NodePtr>* childList() const { return nullptr; }

    std::optional<Rect> clippedBounds(const Matrix& transform) const;
    Rect boundsUnder(const Matrix& transform) const;
    Rect maskInParent() const;
    Node* pick(Point local);
    void setStage(Stage* stage);
    void forgetStage();
    void release();

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    Point _skew;
    double _rotation = 0;
    double _alpha = 1;
    ColorTransform _colorTransform;
    BlendMode _blendMode = BlendMode::Normal;
    bool _visible = true;
    bool _isInFrame = true;  // false while the parent clip shows a frame that this node is not part of
    bool _greyscale = false;
    bool _touchable = true;
    bool _mouseEnabled = true;
    bool _useHandCursor = false;
    bool _isDisposed = false;
    int _maskUses = 0;
    std::optional<Rect> _clipRect;
    NodePtr _mask;
    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    std::string _name;
    std::unique_ptr<NodeSignals> _events;
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace ostrevan
