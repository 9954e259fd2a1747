#pragma once

namespace ostrevan {

class BattleManager;
class Console;
class Dialogs;
class Juggler;
class UserData;

/// What managers and screens may ask of the application's main object, which outlives them all.
class Game {
public:
    virtual ~Game() = default;

    virtual UserData& userData() = 0;
    virtual BattleManager& battleManager() = 0;
    /// The battle's clock: whatever runs on it stands still while the game is paused.
    virtual Juggler& juggler() = 0;
    /// There from the UI manager's `setup` on, which comes after the battle manager's `init`.
    virtual Dialogs& dialogs() = 0;
    virtual Console& console() = 0;

    virtual void pauseGame() = 0;
    /// The time spent paused is neither stepped nor dealt as damage.
    virtual void unPauseGame() = 0;
    /// Books the time since the record was last saved as offline progress, and tells the player what it earned.
    virtual void doResumeFromPrevLogin() = 0;

    /// Whether links may lead to that web portal: never on a phone.
    virtual bool kongEnabled() const = 0;
    virtual bool armorGamesEnabled() const = 0;
};

}  // namespace ostrevan
