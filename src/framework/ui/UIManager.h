#pragma once

#include "framework/ui/DisplayManager.h"
#include "framework/ui/UIHud.h"
#include "framework/ui/UIScreen.h"

#include <map>

namespace ostrevan {

/// Keeps screens and overlays by name, and stacks the shown ones: overlays above screens, each by priority and then
/// in the order in which they were shown. It owns none of them; they must live as long as they are asked for.
class UIManager : public DisplayManager {
public:
    /// Registers without showing.
    void addScreen(const std::string& name, UIScreen& screen, int priority = 0);
    /// Registers without showing, and hides the overlay that had the name before.
    void addOverlay(const std::string& name, UIObject& overlay, int priority = 0);
    UIScreen* getScreen(std::string_view name) const;
    UIObject* getOverlay(std::string_view name) const;
    UIScreen* currentScreen() const { return _currentScreen; }

    /// Hides the current screen first, even when it is the same one.
    void showScreen(std::string_view name);
    /// Without a name, the current one.
    void hideScreen(std::string_view name = {});
    void toggleScreen(std::string_view name);

    void showOverlay(std::string_view name);
    void hideOverlay(std::string_view name);
    void toggleOverlay(std::string_view name);

    void setHud(UIHud& hud);
    UIHud* getHud() const { return _hud; }

private:
    bool isOnRoot(const UIObject& object) const { return object.display()->parent() == display().get(); }
    void restack();

    std::map<std::string, UIScreen*, std::less<>> _screens;
    std::map<std::string, UIObject*, std::less<>> _overlays;
    UIScreen* _currentScreen = nullptr;
    UIHud* _hud = nullptr;
    Connections _closeRequests;
};

}  // namespace ostrevan
