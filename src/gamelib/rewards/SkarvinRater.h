#pragma once

#include "platform/runtime/Handles.h"

namespace ostrevan {

class Game;

/// Asks a player, at moments of success, whether they enjoy the game, and leads one who does to the store's rating
/// dialog. The record keeps when the next question is due. Before `init` it does nothing.
class SkarvinRater {
public:
    static SkarvinRater& instance();

    void init(Game& game);
    /// `triggerPromptEvent` after that many seconds of battle time.
    void triggerDelayedPromptEvent(double delay = 1);
    void triggerPromptEvent(bool force = false);
    /// Opens the rating dialog, and never asks again unless the player wants to be reminded there.
    void onYesClick();

private:
    void onNoClick();
    void askAgainAt(double time);

    Game* _game = nullptr;
    Connections _connections;
};

}  // namespace ostrevan
