#pragma once

#include "core/net/QueueHost.h"
#include "framework/ui/DisplayManager.h"
#include "platform/scene/Clip.h"

#include <exception>

namespace ostrevan {

/// The base of the application's main class: the root clip of the classic layer, the pause flag and the frame loop.
class GameBase : public QueueHost {
public:
    ~GameBase() override { _display->dispose(); }

    const ClipPtr& display() const { return _display; }
    void addDisplayManager(const DisplayManager& manager) { _display->addChild(manager.display()); }
    void addDisplayManagerAt(const DisplayManager& manager, int index = 0);

    /// A new game is paused.
    bool isPaused() const { return _isPaused; }
    void startGame() { _isPaused = false; }
    virtual void pauseGame() { _isPaused = true; }
    virtual void unPauseGame() { _isPaused = false; }

    bool isAdmin() const { return _isAdmin; }
    bool isInactiveReloadEnabled() const { return _inactiveReloadEnabled; }
    void enableInactiveReloading() { _inactiveReloadEnabled = true; }
    void disableInactiveReloading() { _inactiveReloadEnabled = false; }

    /// The parameters that a hosting page handed in.
    const FormFields& classicVars() const { return _classicVars; }
    void setClassicVars(FormFields vars) { _classicVars = std::move(vars); }

    // A game that talks to an action server defines these four; here they throw.
    bool webServerExists() override;
    void forceNewVersionReload() override;
    virtual void checkVersion();
    virtual void reportError(const std::exception& error, std::string_view where = {}, std::string_view details = {});

    FormFields getAuthParams(FormFields fields) override { return fields; }

protected:
    /// Starts calling `gameLoop`: every frame, or else from a timer.
    void setFrameBased(bool isFrameBased, double ticksPerSecond = 30);
    virtual void gameLoop();
    virtual void update() {}

    bool _isAdmin = false;

private:
    ClipPtr _display = std::make_shared<Clip>();
    bool _isPaused = true;
    bool _inactiveReloadEnabled = true;
    FormFields _classicVars;
    Connections _loop;
};

}  // namespace ostrevan
