/*
 * Keeps named sprites as layers under one root and looks them up by name at each call, with no
 * list besides the root's children. A layer has to be added before objects go into it; a missing
 * one is logged on adding and passed over on clearing or removing.
 */
#include "framework/ui/DisplayManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {

void DisplayManager::addLayer(std::string name, int index) {
    auto layer = std::make_shared<Sprite>();
    layer->setName(std::move(name));
    _display->addChildAt(std::move(layer), index);
}

void DisplayManager::removeLayer(std::string_view name) {
    if (const NodePtr layer = _display->childByName(name)) _display->removeChild(layer);
}

SpritePtr DisplayManager::getLayer(std::string_view name) const {
    // The cast also gives null for a child of that name that is no Sprite.
    return std::dynamic_pointer_cast<Sprite>(_display->childByName(name));
}

void DisplayManager::addDisplayToLayer(NodePtr object, std::string_view layerName) {
    if (const SpritePtr layer = getLayer(layerName))
        layer->addChild(std::move(object));
    else
        logDebug("DisplayManager: ERROR: trying to add display to nonexistent layer: {}", layerName);
}

void DisplayManager::clearDisplayChildren(std::string_view layerName) {
    if (const SpritePtr layer = getLayer(layerName)) layer->removeChildren();
}

void DisplayManager::startUpdate() {
    _everyFrame = Runtime::current().enterFrame.connect([this] { update(); });
}

}  // namespace ostrevan
