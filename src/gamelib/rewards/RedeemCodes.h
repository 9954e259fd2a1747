#pragma once

#include "core/net/DataLoader.h"
#include "platform/runtime/Signal.h"

namespace ostrevan {

class Game;

/// Redeems promotion codes. The backend says whether a code is good; its own characters say what it pays: seven
/// that only the backend reads, an amount, and a letter for the kind of reward.
///
/// It outlives the popup, because the backend spends a code as it answers: that answer must always be paid.
class RedeemCodes {
public:
    static RedeemCodes& instance();

    /// Ignored while an earlier code is still out. A blank code is not sent: the player is asked for one.
    void submit(Game& game, const std::string& code);

    /// What became of a code, as a translated line for the popup; empty while a code is out.
    Signal<const std::string&> statusChanged;

private:
    void onTicketLoaded(Game& game, const std::string& code) const;
    void onTicketError(Game& game) const;

    DataLoader _loader;
};

}  // namespace ostrevan
