// The running life of the main class: the frame loop, the screen's size, touches, and the app's trips to the
// background with the offline progress that a return brings.

#include "app/SkarvinMain.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/EnterFrameSignaller.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/time/TimeKeeper.h"
#include "core/utils/CapabilitiesChecker.h"
#include "framework/ui/TextManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinLocalNotifications.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr const char* WELCOME_NUMBER_COLOR = "#FF9900";

std::string highlighted(std::string_view amount) {
    return TextManager::textToColor(amount, WELCOME_NUMBER_COLOR);
}

/// `text` with the first `token` replaced.
std::string replaceFirst(std::string text, std::string_view token, std::string_view by) {
    if (const std::size_t at = text.find(token); at != std::string::npos) text.replace(at, token.size(), by);
    return text;
}

}  // namespace

void SkarvinMain::gameLoop() {
    if (isPaused()) return;
    TimeKeeper::instance().step(TimeKeeper::FRAME_MS);
    EnterFrameSignaller::instance().dispatch();
}

void SkarvinMain::pauseGame() {
    GameBase::pauseGame();
}

void SkarvinMain::unPauseGame() {
    GameBase::unPauseGame();
    if (_battleManager) _battleManager->resetPreviousTimestep();
}

void SkarvinMain::updateViewport() {
    // The window fits the stage to the screen and letterboxes it, so design units are the stage's own.
    logDebug("SkarvinMain: {} stage {} x {}", manufacturerOf(Runtime::current().device()), _stage.width(),
             _stage.height());
}

void SkarvinMain::onStageMouseDown() {
    if (!_userData) return;
    _userData->updateActiveTime();
    logDebug("SkarvinMain: a touch of the stage");
}

void SkarvinMain::onAppDeactivated() {
    UserData& user = *_userData;
    user.shiftEnabled = false;
    user.ctrlEnabled = false;
    // Leaving may be for good: the drell on the ground is the player's, and the next start would not know of it.
    if (_battleManager) _battleManager->itemDropManager().collectAll();
    _focusSave.cancel();
    SaveManager::save();
    _prevDeactivatedTime = serverTime();
    if (!CapabilitiesChecker::isWindows()) pauseGame();
    SkarvinSoundManager::instance().stopMusic();
    SkarvinSoundManager::instance().pauseAllSounds();
    SkarvinLocalNotifications::onAppDeactivated(user);
}

void SkarvinMain::onAppActivated() {
    SkarvinSoundManager::instance().playBackgroundMusic();
    SkarvinSoundManager::instance().resumeAllSounds();
    if (serverTime() - _prevDeactivatedTime >= ACTIVATION_THRESHOLD_MS) {
        _prevDeactivatedTime = std::numeric_limits<double>::infinity();
        doResumeFromPrevLogin();
    }
    SkarvinLocalNotifications::onAppActivated();
    unPauseGame();
}

/// The player has turned to another window, and the game plays on in front. Should the machine fail meanwhile, the
/// save has all that the player did. A minimise takes the focus too, just before or after it sends the game to the
/// background, which saves: the one save is enough, and the scores that each save sends go out once.
void SkarvinMain::onWindowFocusLost() {
    if (!_stage.isActive()) return;
    _focusSave = Runtime::current().after(FOCUS_SAVE_DELAY_MS, [] { SaveManager::save(); });
}

void SkarvinMain::doResumeFromPrevLogin() {
    UserData& user = *_userData;
    const double elapsed = serverTime() - user.prevLoginTimestamp;
    if (!(elapsed > 0)) return;

    // A titan fight would have its arena replaced under it and never end.
    if (_battleManager) _battleManager->endTitanFight();
    const TimeLapseResult lapse = user.doTimeLapse(elapsed / 3'600'000, false);

    // The record counts the zone that it stands in; the player is told of those beaten.
    const int zonesBeaten = lapse.zonesBeaten - 1;
    std::string message;
    if (lapse.zonesBeaten > 1) {
        // Each count takes its own form, so the sentence holds the counted words whole.
        // TRANSLATORS: the levels beaten ("12 Levels"), the drell gained ("3.4K") and the Tessarins gained
        // ("1 Tessarin"); the levels and the Tessarins are texts of their own, each in the form of its count.
        message = _("Welcome Back!  While you were away, your adventurers beat %s gaining %s Drell and %s for you!",
                    "{zones}", "{gold}", "{souls}");
        message =
            replaceFirst(message, "{zones}", _n("%s Level", "%s Levels", shortCount(zonesBeaten).dressed(highlighted)));
        message = replaceFirst(message, "{souls}",
                               _n("%s Tessarin", "%s Tessarins", shortCount(lapse.soulsGained).dressed(highlighted)));
    } else {
        // TRANSLATORS: the drell gained while the game was closed ("3.4K").
        message = _("Welcome Back! While you were away, your adventurers farmed %s Drell just for you!", "{gold}");
    }
    message = replaceFirst(message, "{gold}", highlighted(shortenNumber(lapse.goldGained)));
    _uiManager->popupManager().showWelcomeScreen(message);
}

}  // namespace ostrevan
