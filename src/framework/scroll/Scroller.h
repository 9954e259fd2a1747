#pragma once

#include "framework/scroll/ScrollHandler.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Tween.h"

#include <string>

namespace ostrevan {

/// Drags a content node inside an area, lets it glide on, and brings it to rest within its bounds:
///
///     _scroller.importProp({.boundWidth = 640, .boundHeight = 400, .orientation = Scroller::Orientation::Vertical});
///     _scroller.setContent(_rows);
///     _scroller.setGpuTouch(_window, Rect{0, 0, 640, 400});
///
/// It neither draws nor clips. The content is measured from its origin to its lowest foot (and its rightmost edge),
/// so that rows placed lower keep the room above them. At rest the content lies between 0, which shows its origin
/// where it stood when the list was built, and minus its overlap, where its foot stands `boundHeight` below that.
class Scroller {
public:
    enum class Orientation { Vertical, Horizontal, Both };

    /// Any of the settings below.
    struct Properties {
        std::optional<double> boundWidth, boundHeight;
        std::optional<Orientation> orientation;
        std::optional<std::string> easeType;
        std::optional<double> duration;
        std::optional<bool> isStickTouch;
        std::optional<double> holdArea, yPerc, xPerc;
    };

    Scroller() = default;
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;

    /// Stores and measures the node that is moved.
    void setContent(NodePtr content);
    void updateContentDimensions();
    /// How far the content reaches below its origin, as last measured.
    double contentHeight() const { return _y.contentSize; }
    /// The node whose input drives the scroller: the content or a container around it.
    void setGpuTouch(const NodePtr& target);
    void setClassicTouch(const NodePtr& target);
    /// A container that stays put, and the list's window in its coordinates: a press anywhere on the window drives
    /// the scroller, between the rows too, and a press elsewhere on the target does not.
    void setGpuTouch(const SpritePtr& target, const Rect& window);
    void setClassicTouch(const SpritePtr& target, const Rect& window);
    /// Ends input and stops a glide.
    void dispose();

    /// While set, drags are ignored.
    bool disabled = false;

    /// Begins or continues a drag at a point of the stage.
    void startScroll(Point point);
    /// Ends the drag and starts the glide. Does nothing before a first drag.
    void fling();
    /// Whether the present or the last drag has left the dead zone.
    bool isHoldAreaDone() const { return _isHoldAreaDone; }
    /// From the press that begins a drag to its release; not while the scroller is disabled from the first touch.
    bool isDragging() const { return _isDragging; }

    // Settings

    /// The visible area. A new size moves the content to the present percentage.
    double boundWidth() const { return _x.bound; }
    double boundHeight() const { return _y.bound; }
    void setBoundWidth(double width);
    void setBoundHeight(double height);
    Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation);
    /// The name of the ease of glides and moves.
    const std::string& easeType() const { return _easeType; }
    void setEaseType(std::string name);
    /// The seconds of a move to a percentage.
    double duration() const { return _duration; }
    void setDuration(double seconds);
    /// When set, the content never passes an edge.
    bool isStickTouch() const { return _isStickTouch; }
    void setStickTouch(bool isStickTouch);
    /// How far a touch must go before the content follows.
    double holdArea() const { return _holdArea; }
    void setHoldArea(double distance);

    /// The position from 0 to 100. A new value moves the content there.
    double xPerc() const { return _x.percent; }
    double yPerc() const { return _y.percent; }
    void setXPerc(double percent);
    void setYPerc(double percent);
    /// Works the percentage out of the position, or with `animate` moves the content to the percentage.
    void computeXPerc(bool animate = false);
    void computeYPerc(bool animate = false);

    /// The settings that were ever changed.
    const Properties& exportProp() const { return _changed; }
    void importProp(const Properties& properties);

private:
    struct Sample {
        double position = 0;
        double time = 0;
    };

    struct Axis {
        double Point::*of;
        TweenValue TweenSpec::*tweened;
        Orientation lockedIn;
        double bound = 100;
        double contentSize = 0;
        double percent = 0;
        // Of the present drag
        double offset = 0;
        double overlap = 0;
        Sample newer, older;
    };

    void beginDrag(Point point);
    bool hasLeftHoldArea(Point point) const;
    void drag(Axis& axis, Point point);
    ThrowAxis throwOf(const Axis& axis) const;
    void computePercent(Axis& axis, bool animate);
    Ease ease() const { return easeNamed(_easeType).value_or(Ease::ExpoOut); }

    NodePtr _content;
    Axis _x{&Point::x, &TweenSpec::x, Orientation::Vertical};
    Axis _y{&Point::y, &TweenSpec::y, Orientation::Horizontal};
    Orientation _orientation = Orientation::Both;
    std::string _easeType = "Expo.easeOut";
    double _duration = 0.5;
    bool _isStickTouch = false;
    double _holdArea = 10;
    Properties _changed;

    std::optional<Point> _dragStart;  // of the present or the last drag
    bool _isDragging = false;
    bool _isHoldAreaDone = false;
    Connections _motions;
    std::unique_ptr<ScrollHandler> _scrollHandler;
};

}  // namespace ostrevan
