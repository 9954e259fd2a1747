/*
 * Decides when to ask whether the player enjoys the game and what each answer leads to. A due
 * prompt opens a confirmation, where yes leads to the rating dialog and no to a message. Each
 * answer moves `nextRatePromptTime` in the record, and that time alone holds back later unforced
 * prompts.
 */
#include "gamelib/rewards/SkarvinRater.h"

#include "core/config/Settings.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/Dialogs.h"
#include "gamelib/Game.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/native/SystemServices.h"
#include "platform/scene/motion/Juggler.h"

#include <limits>

namespace ostrevan {

namespace {

constexpr double DAY = 86'400'000;
constexpr double PAUSE_AFTER_NO = 5 * DAY;
constexpr double PAUSE_AFTER_LATER = 3 * DAY;
// No server time reaches this value, so only a forced prompt gets past it.
constexpr double NEVER = std::numeric_limits<double>::max();

RatingDialog::Texts dialogTexts() {
    return {.title = _("Rate the game"),
            .message = _("If you are enjoying the game, please take a moment to rate it. Thank you for your support!"),
            .yes = _("Rate"),
            .later = _("Remind me later"),
            .never = _("No")};
}

}  // namespace

SkarvinRater& SkarvinRater::instance() {
    return singleton<SkarvinRater>();
}

void SkarvinRater::init(Game& game) {
    _game = &game;
    auto& dialog = native<RatingDialog>();
    dialog.create(appSettings().store.iosAppId, dialogTexts(), {.launches = 0, .days = 3, .events = 0});
    // Without this, a second `init` would leave the handlers connected twice.
    _connections.clear();
    _connections += dialog.laterSelected.connect([this] { askAgainAt(serverTime() + PAUSE_AFTER_LATER); });
    _connections += dialog.neverSelected.connect([this] { askAgainAt(NEVER); });
}

void SkarvinRater::triggerDelayedPromptEvent(double delay) {
    if (_game) _connections += _game->juggler().delayCall([this] { triggerPromptEvent(); }, delay);
}

void SkarvinRater::triggerPromptEvent(bool force) {
    if (!_game) return;
    double& due = _game->userData().persistentVars->nextRatePromptTime;
    // A comparison with NaN is false, so an unset time would block the question for good. With 0
    // it is due at once.
    if (std::isnan(due)) due = 0;
    if (force || serverTime() >= due)
        _game->dialogs().showConfirmation(
            _("Are you enjoying %s?", "Ostrevan"), [this] { onYesClick(); }, [this] { onNoClick(); });
}

void SkarvinRater::onYesClick() {
    if (!_game) return;
    // Written before the dialog opens, so that a choice of "later" there can replace it with a
    // date three days ahead.
    askAgainAt(NEVER);
    native<RatingDialog>().show(dialogTexts());
}

void SkarvinRater::onNoClick() {
    askAgainAt(serverTime() + PAUSE_AFTER_NO);
    _game->dialogs().showMessage(_("We'll keep working to improve the game for your enjoyment. Thank you."));
}

void SkarvinRater::askAgainAt(double time) {
    _game->userData().persistentVars->nextRatePromptTime = time;
}

}  // namespace ostrevan
