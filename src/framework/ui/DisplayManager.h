#pragma once

#include "platform/scene/Sprite.h"

namespace ostrevan {

/// Owns a classic root sprite, whose named child sprites are its layers.
class DisplayManager {
public:
    virtual ~DisplayManager() { _display->dispose(); }

    const SpritePtr& display() const { return _display; }

    void addLayer(std::string name, int index);
    void removeLayer(std::string_view name);
    /// Null when there is no such layer.
    SpritePtr getLayer(std::string_view name) const;
    void addDisplayToLayer(NodePtr object, std::string_view layerName);
    void clearDisplayChildren(std::string_view layerName);

    /// Called every frame between `startUpdate` and `stopUpdate`.
    virtual void update() {}
    void startUpdate();
    void stopUpdate() { _everyFrame.disconnect(); }

private:
    SpritePtr _display = std::make_shared<Sprite>();
    Connection _everyFrame;
};

}  // namespace ostrevan
