/*
 * Gives one-off gifts by their id from a fixed table, and the zone gild as a list of heroes from
 * the user record. In both cases the record is called before the dialog opens, and the dialog only
 * tells what was given. `init` has to run first, because the other methods work through the
 * pointers it sets.
 */
#include "gamelib/rewards/DevGiftCollector.h"

#include "core/text/Translate.h"
#include "gamelib/Dialogs.h"
#include "gamelib/Game.h"
#include "models/UserData.h"

#include <array>

namespace ostrevan {
namespace {

struct DevGift {
    int id;
    bool paysSouls;
    const char* message;  // shown as written, in every language
};

// The amounts in these messages are only text: the record gets the id alone, so changing a number
// here changes no payment.
constexpr std::array GIFTS{
    DevGift{1, true,
            "Congratulations for getting to your all-time highest level: 100! There's a lot more to come! Please "
            "accept these 5 Tessarins as a token of our appreciation for your support!"},
    DevGift{2, true,
            "Thanks for enjoying the game. Here's a limited time gift of 30 Tessarins! Don't spend it all in one "
            "place!"},
    DevGift{3, false,
            "You received 2 free Card respecs. You will get 100% of your Tessarins back (instead of 75%) when using "
            "free respecs."},
    DevGift{4, false,
            "You received 1 free Card respec. You will get 100% of your Tessarins back (instead of 75%) when using "
            "free respecs."},
};

}  // namespace

void DevGiftCollector::init(UserData& userData, Game& game) {
    _userData = &userData;
    _game = &game;
    _battleManager = &game.battleManager();
}

void DevGiftCollector::collectDevGift(int id) {
    for (const DevGift& gift : GIFTS) {
        if (gift.id != id) continue;
        _userData->getDevGift(id);
        _game->dialogs().showMessage(gift.message);
        // Souls feed the attributes, so gifts 1 and 2 need them worked out again.
        if (gift.paysSouls) _userData->attributes().recalculate();
        return;
    }
}

void DevGiftCollector::collectNextGift() {
    // Stops at the first match: with 3 and 4 both due, this call gives 3 and leaves 4 for another.
    for (int id = FIRST_HUNDRED_GIFT + 1; id <= LAST_GIFT; ++id)
        if (_userData->hasDevGift(id)) return collectDevGift(id);
}

void DevGiftCollector::collectEpicHero() {
    // Collected before the zone is read below, so the message names the zone as it stands after
    // collecting.
    const std::vector<int> heroIds = _userData->collectEpicHeroGift();
    Dialogs& dialogs = _game->dialogs();
    const int zone = static_cast<int>(_userData->epicHeroReceivedUpTo);
    if (_userData->transcendent) {
        const int restored = _userData->restorePurchasedGilds();
        dialogs.showUnpackZoneExalted(true, restored, heroIds,
                                      _("Congratulations for getting your highest zone this transcension - %s! You "
                                        "receive one random Transcendent Adventurer!",
                                        zone));
    } else {
        dialogs.showUnpackZoneExalted(true, 0, heroIds,
                                      _("Congratulations for getting your all-time highest zone - %s! You receive "
                                        "one random Transcendent Adventurer!",
                                        zone));
        dialogs.showGildedHeroHelp();
    }
}

}  // namespace ostrevan
