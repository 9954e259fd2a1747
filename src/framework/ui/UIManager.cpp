/*
 * Keeps screens and overlays in two maps from name to plain pointer and puts the shown ones on the
 * manager's own display. Registering writes the name onto the object and its display, and
 * `restack` later uses the display's name to find the object and its priority again. One screen at
 * most is current, and showing another hides it first, while overlays come and go on their own. A
 * screen's close request comes back here as a `hideScreen` by name.
 */
#include "framework/ui/UIManager.h"

#include "platform/runtime/Log.h"

#include <algorithm>

namespace ostrevan {
namespace {

void label(UIObject& object, const std::string& name, int priority) {
    object.name = name;
    object.priority = priority;
    object.display()->setName(name);
}

// Gives null for an unknown name, which callers test for. The maps compare with `std::less<>`, so
// a string view is looked up without building a string.
template <typename Registry>
typename Registry::mapped_type lookUp(const Registry& registry, std::string_view name) {
    const auto entry = registry.find(name);
    return entry == registry.end() ? nullptr : entry->second;
}

}  // namespace

void UIManager::addScreen(const std::string& name, UIScreen& screen, int priority) {
    label(screen, name, priority);
    // The name is read when the request arrives, so the screen is looked up under the one it was
    // last registered with.
    _closeRequests += screen.closeRequested.connect([this, &screen] { hideScreen(screen.name); });
    _screens[name] = &screen;
}

void UIManager::addOverlay(const std::string& name, UIObject& overlay, int priority) {
    label(overlay, name, priority);
    // Must run before the map is written: the lookup still finds the previous holder of the name,
    // or nothing when the name is new.
    hideOverlay(name);
    _overlays[name] = &overlay;
}

UIScreen* UIManager::getScreen(std::string_view name) const {
    return lookUp(_screens, name);
}

UIObject* UIManager::getOverlay(std::string_view name) const {
    return lookUp(_overlays, name);
}

// An unknown name still hides the current screen, and leaves none current.
void UIManager::showScreen(std::string_view name) {
    if (_currentScreen) {
        display()->removeChild(_currentScreen->display());
        _currentScreen->hide();
    }
    UIScreen* const screen = getScreen(name);
    if (screen) {
        display()->addChild(screen->display());
        screen->show();
    } else {
        logDebug("UIManager: trying to show nonexistent screen: {}", name);
    }
    _currentScreen = screen;
    restack();
}

void UIManager::hideScreen(std::string_view name) {
    UIScreen* const screen = name.empty() ? std::exchange(_currentScreen, nullptr) : getScreen(name);
    if (!screen || !isOnRoot(*screen)) return;
    display()->removeChild(screen->display());
    // Cleared before `hide`, whose close handlers may show another screen; clearing it afterwards
    // would forget that one.
    _currentScreen = nullptr;
    screen->hide();
}

void UIManager::toggleScreen(std::string_view name) {
    // With no current screen, an unknown name compares null with null, and `hideScreen` then does
    // nothing.
    if (_currentScreen == getScreen(name))
        hideScreen(name);
    else
        showScreen(name);
}

void UIManager::showOverlay(std::string_view name) {
    UIObject* const overlay = getOverlay(name);
    if (!overlay) return logDebug("UIManager: trying to show nonexistent overlay: {}", name);
    overlay->show();
    display()->addChild(overlay->display());
    restack();
}

void UIManager::hideOverlay(std::string_view name) {
    UIObject* const overlay = getOverlay(name);
    if (!overlay) return;
    overlay->hide();
    if (!isOnRoot(*overlay)) return;
    display()->removeChild(overlay->display());
    restack();
}

void UIManager::toggleOverlay(std::string_view name) {
    const UIObject* const overlay = getOverlay(name);
    if (!overlay) return logDebug("UIManager: trying to toggle nonexistent overlay: {}", name);
    if (overlay->visible())
        hideOverlay(name);
    else
        showOverlay(name);
}

void UIManager::setHud(UIHud& hud) {
    _hud = &hud;
    display()->addChild(hud.display());
}

void UIManager::restack() {
    const auto rank = [this](const NodePtr& child) {
        if (const UIObject* overlay = getOverlay(child->name())) return std::pair{2, overlay->priority};
        if (const UIObject* screen = getScreen(child->name())) return std::pair{1, screen->priority};
        return std::pair{0, 0};
    };
    std::vector<NodePtr> children = display()->children();
    // Pairs compare layer first and priority second: an overlay of priority 0 gives {2, 0} and
    // lies above a screen of priority 9 with {1, 9}. A child whose name is in neither map gets {0,
    // 0} and lies lowest. The sort is stable, so equal ranks keep their present order.
    std::ranges::stable_sort(children, {}, rank);
    // Sending each child to the last place in turn leaves them all in sorted order. The loop runs
    // over a copy, so moving them does not disturb it.
    for (const NodePtr& child : children)
        display()->setChildIndex(child, display()->numChildren() - 1);
}

}  // namespace ostrevan
