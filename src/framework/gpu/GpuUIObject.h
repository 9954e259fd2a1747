#pragma once

#include "framework/gpu/GpuUtils.h"
#include "platform/scene/Sprite.h"

namespace ostrevan {

/// The base of the small GPU widgets: it owns a sprite, on which a subclass builds its parts.
class GpuUIObject {
public:
    GpuUIObject() = default;
    GpuUIObject(const GpuUIObject&) = delete;
    GpuUIObject& operator=(const GpuUIObject&) = delete;
    virtual ~GpuUIObject() { GpuUIObject::dispose(); }

    const SpritePtr& display() const { return _display; }

    /// Disposes the display with all its parts and buttons. It may be called twice.
    virtual void dispose() { _display->dispose(); }
    void removeFromParent(bool andDispose = false) { andDispose ? dispose() : _display->removeFromParent(); }

    double x() const { return _display->x(); }
    double y() const { return _display->y(); }
    void setX(double x) { _display->setX(x); }
    void setY(double y) { _display->setY(y); }
    double width() const { return _display->width(); }
    double height() const { return _display->height(); }
    void alignPivot() { GpuUtils::alignPivot(*_display); }

    bool visible() const { return _display->visible(); }
    void setVisible(bool visible) { _display->setVisible(visible); }
    bool touchable() const { return _display->touchable(); }
    void setTouchable(bool touchable) { _display->setTouchable(touchable); }

protected:
    const SpritePtr _display = std::make_shared<Sprite>();
};

}  // namespace ostrevan
