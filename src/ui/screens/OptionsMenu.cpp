/*
 * Runs the options panel: switches that write straight into UserData or its PersistentVars, and
 * buttons that open other screens or call platform services. setup decides which buttons this
 * device and player may see, then arrangeButtons packs the visible ones into the layout's grid and
 * shortens the panel to fit. updateToggles carries the flags over to the sound manager, the battle
 * effects and the red strikes, so a button that flips one must call it. update runs on a timer and
 * arranges the grid again if the earn button comes or goes. dispose stops the timer and the save
 * dialog, whose callbacks hold this.
 */
#include "ui/screens/OptionsMenu.h"

#include "core/config/BuildFlags.h"
#include "core/config/Settings.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/console/Console.h"
#include "framework/gpu/GpuUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "gamelib/Game.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/cloud/CloudManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "models/save/SaveText.h"
#include "platform/native/SystemServices.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Stage.h"
#include "platform/scene/layout/Layout.h"
#include "services/games/GameCenterManager.h"
#include "services/games/GameServicesManager.h"
#include "services/portal/KongAPIWrapper.h"
#include "services/social/FacebookManager.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/PatchNotes.h"

#include <cmath>

namespace ostrevan {

namespace {

/// Each button's label and its text.
constexpr std::pair<const char*, const char*> BUTTON_LABELS[] = {
    {"soundsButton.label", N_("Sound")},
    {"musicButton.label", N_("Music")},
    {"statsButton.label", N_("Stats")},
    {"leaderboardButton.label", N_("Leaderboard")},
    {"newsButton.label", N_("News")},
    {"earn.label", N_("Free Voskites")},
    {"helpButton.label", N_("Help")},
    {"advancedHelpButton.label", N_("Advanced Help")},
    {"notificationsButton.label", N_("Notifications")},
    {"languageButton.label", N_("Language")},
    {"facebookButton.label", N_("Invite Friends")},
    {"effectsButton.label", N_("Visual Effects")},
    {"preloadAds.label", N_("Preload Ads")},
};

constexpr double PRESSED_SCALE = 1.21;
constexpr double REFRESH_SECONDS = 1;
// A highest finished zone of 99 hides the advanced help, 100 shows it.
constexpr int FIRST_ADVANCED_HELP_ZONE = 100;

Device device() {
    return Runtime::current().device();
}

}  // namespace

OptionsMenu::OptionsMenu(UserData& userData, SkarvinUIManager& uiManager) : _userData(userData), _uiManager(uiManager) {
    setDisplay(Layout::create("OptionsMenuDisplay"));
}

// The order counts. Labels are set before placeStrikes, which measures their lines, and the
// visibility of the buttons is settled before arrangeButtons, which gives a cell only to visible
// ones.
void OptionsMenu::setup() {
    registerCloseButton(clip("closeButton"));
    setText("title", _("Options"));
    setText("version", _("version %s", APP_VERSION));
    setupCheckBoxes();
    wireButtons();
    // Applies the stored sound flags as well as drawing the strikes, so opening the menu mutes or
    // unmutes at once.
    updateToggles();

    clip("facebookButton")->setVisible(device() != Device::Android);
    // On iOS the redeem button needs a Game Center sign-in; elsewhere it is shown without one.
    clip("redeemButton")->setVisible(device() != Device::IOS || GameCenterManager::instance().isSignedIn());
    clip("newsButton")->setVisible(false);
    clip("earn")->setVisible(SkarvinAdsManager::ADS_ENABLED);

    for (const auto& [label, text] : BUTTON_LABELS)
        setText(label, _(text));
    placeStrikes();

    _updateDC = GpuUtils::attachDelayedCall([this] { update(); }, &_uiManager.juggler(), REFRESH_SECONDS, 0);

    setText("message", "");
    createUnderlay(DIMMED);
    clip("advancedHelpButton")->setVisible(_userData.highestFinishedZonePersist >= FIRST_ADVANCED_HELP_ZONE);
    // In a new menu the grid is not measured yet, so this changes the earn button without
    // arranging; arrangeButtons follows once the console button is settled.
    update();

    clip("gameServicesButton.icon")->gotoAndStop(device() == Device::Android ? 2 : 1);

    const ClipPtr console = clip("consoleButton");
    UIFunctionalityProvider::provideBasicButton(console, [this] { _uiManager.game().console().toggle(); },
                                                {.label = "CONSOLE"});
    console->setVisible(buildFlags().consoleEnabled || _userData.debug);
    arrangeButtons();
}

// Walks ORDER and gives the next cell to each visible button, so a hidden one leaves no gap. It
// can be called repeatedly, because places are worked out from the layout's measurements and not
// from where the last call left things.
void OptionsMenu::arrangeButtons() {
    static constexpr std::array ORDER{
        "soundsButton",       "musicButton",  "effectsButton", "preloadAds",         "notificationsButton",
        "languageButton",     "statsButton",  "helpButton",    "advancedHelpButton", "leaderboardButton",
        "gameServicesButton", "redeemButton", "earn",          "facebookButton",     "newsButton",
        "consoleButton"};
    static constexpr int COLUMNS = 3;
    // The layout gives the grid: its first cell, and the steps to the next column and the next row.
    const ClipPtr first = clip(ORDER[0]);
    // An x of 0 means not yet measured. The measuring must come before the first move, since
    // afterwards the buttons and the parts below them no longer stand where the layout put them.
    if (_gridOrigin.x == 0) {
        _gridOrigin = {first->x(), first->y()};
        _gridStep = {clip(ORDER[1])->x() - first->x(), clip(ORDER[COLUMNS])->y() - first->y()};
        // Rounded up: 16 names in 3 columns make (16 + 2) / 3 = 6 rows.
        _layoutRows = (static_cast<int>(ORDER.size()) + COLUMNS - 1) / COLUMNS;
        _layoutHeight = _display->child("bg")->height();
        for (const char* below : {"message", "version", "closeButton"})
            _belowGrid.emplace_back(_display->child(below), _display->child(below)->y());
    }

    int cell = 0;
    for (const char* name : ORDER) {
        const ClipPtr button = clip(name);
        if (!button->visible()) continue;
        button->setPosition(_gridOrigin.x + _gridStep.x * (cell % COLUMNS),
                            _gridOrigin.y + _gridStep.y * (cell / COLUMNS));
        ++cell;
    }
    // The menu is as tall as its rows, in the middle of the stage.
    const double shrink = _gridStep.y * (_layoutRows - (cell + COLUMNS - 1) / COLUMNS);
    // With 13 buttons visible, (13 + 2) / 3 = 5 rows are in use, so shrink is one row step; with
    // 16 it is 0. Each part moves up from its remembered y, so repeated calls do not add up.
    for (const auto& [part, y] : _belowGrid)
        part->setY(y - shrink);
    _display->child("bg")->setHeight(_layoutHeight - shrink);
    _display->setY(std::round((screenHeight() - (_layoutHeight - shrink)) / 2));
}

void OptionsMenu::setupCheckBoxes() {
    UserData& user = _userData;
    struct Box {
        bool value;
        const char* label;
        CheckBox::Callback onChange;
    };
    // The two floater fields are stored as disabled while the box says show, so both are negated
    // on the way in and on the way out.
    const std::array<Box, 4> boxes{{
        {!user.goldFloatersDisabled, N_("Show +gold texts."),
         [&user](CheckBox& box) { user.goldFloatersDisabled = !box.value(); }},
        {!user.damageFloatersDisabled, N_("Show damage texts."),
         [&user](CheckBox& box) { user.damageFloatersDisabled = !box.value(); }},
        {user.tinyMonsters, N_("Tiny monsters. Can help reduce lag."),
         [&user](CheckBox& box) { user.tinyMonsters = box.value(); }},
        {user.shouldShowHeroDps, N_("Show individual hero DPS."),
         [&user](CheckBox& box) {
             user.shouldShowHeroDps = box.value();
             // Cleared on both ticking and unticking, so the flag no longer stands once the player
             // has used this box.
             user.shouldAutoSetHeroDpsDisplay = false;
         }},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto& box = _checkBoxes[i] = std::make_unique<CheckBox>(boxes[i].onChange);
        // The layout numbers its boxes from 1: boxes[0] takes checkBox1, boxes[3] takes checkBox4.
        box->setDisplay(clip("checkBox" + std::to_string(i + 1)));
        box->initValues(boxes[i].value, boxes[i].label);
        box->hide(true);
    }
}

void OptionsMenu::wireButtons() {
    PopupManager& popups = _uiManager.popupManager();

    provideMenuButton("soundsButton", [this] {
        _userData.soundsEnabled = !_userData.soundsEnabled;
        updateToggles();
    });
    provideMenuButton("musicButton", [this] {
        _userData.musicEnabled = !_userData.musicEnabled;
        updateToggles();
    });
    // The flags are looked up at each tap: a reset replaces them.
    provideMenuButton("effectsButton", [this] {
        PersistentVars& flags = *_userData.persistentVars;
        flags.allVisualEffects = !flags.allVisualEffects;
        updateToggles();
    });
    provideMenuButton("preloadAds", [this] {
        PersistentVars& flags = *_userData.persistentVars;
        flags.preloadAds = !flags.preloadAds;
        updateToggles();
    });
    provideMenuButton("statsButton", [&popups] { popups.showStats(); });
    provideMenuButton("leaderboardButton", [this] { onLeaderboardClick(); });
    provideMenuButton("newsButton", [&popups] { popups.showNewsScreen("", PatchNotes::getPatchNotes()); });
    provideMenuButton("earn", [this] { _uiManager.battleManager().adsManager().promptPermaAds(); });
    // These three close the menu first; the screen that they open brings it back, or not.
    provideMenuButton("helpButton", [this] {
        // Taken before the close, so that no member of the menu is read after it.
        SkarvinUIManager& uiManager = _uiManager;
        onCloseClick();
        uiManager.gpuUI().showSymbolHelp(true);
    });
    provideMenuButton("notificationsButton", [this, &popups] {
        onCloseClick();
        popups.showNotificationTogglePopup();
    });
    provideMenuButton("languageButton", [this, &popups] {
        onCloseClick();
        popups.showLanguageScreen();
    });
    provideMenuButton("advancedHelpButton", [&popups] { popups.showAdvancedHelp(); });
    provideMenuButton("redeemButton", [&popups] { popups.showRedeemScreen(); });
    UIFunctionalityProvider::setButtonText(clip("redeemButton"), _("Redeem"));
    provideMenuButton("gameServicesButton", [this] { onGameServicesClick(); });
    provideMenuButton("facebookButton", [] {
        const Settings::Social& social = appSettings().social;
        FacebookManager::instance().openAppInvite(social.inviteLink, social.invitePicture);
    });
}

// Gives a button its tap handler and swells it while it is held down. Over and out get empty
// handlers here, and the scale is driven by the mouse signals below. Out restores it as well as
// up, so a press dragged off the button does not leave it enlarged.
void OptionsMenu::provideMenuButton(const char* name, Callback onClick) {
    const ClipPtr button = clip(name);
    const auto rest = [button = button.get()] { button->setScale(1); };
    UIFunctionalityProvider::provideBasicButton(button, std::move(onClick), {.onOver = [] {}, .onOut = [] {}});
    NodeSignals& events = button->events();
    _connections +=
        events.mouseDown.connect([button = button.get()](const MouseEvent&) { button->setScale(PRESSED_SCALE); });
    _connections += events.mouseUp.connect([rest](const MouseEvent&) { rest(); });
    _connections += events.mouseOut.connect([rest](const MouseEvent&) { rest(); });
}

// Reads the flags and pushes them out without changing them, so it serves both for opening the
// menu and after a tap. A strike shows when its flag is off; the one on the notifications button
// is kept hidden.
void OptionsMenu::updateToggles() {
    SkarvinSoundManager& sounds = SkarvinSoundManager::instance();
    _userData.musicEnabled ? sounds.unmuteMusic() : sounds.muteMusic();
    _userData.soundsEnabled ? sounds.unmuteAllSounds() : sounds.muteAllSounds();

    const PersistentVars& flags = *_userData.persistentVars;
    setStrike("soundsButton", !_userData.soundsEnabled);
    setStrike("musicButton", !_userData.musicEnabled);
    setStrike("notificationsButton", false);
    setStrike("effectsButton", !flags.allVisualEffects);
    setStrike("preloadAds", !flags.preloadAds);

    BattleManager& battle = _uiManager.battleManager();
    // The effects are reached only once the battle is set up; a change made sooner stays in the
    // flags.
    if (battle.isSetUp()) battle.gpuEffects().allVisualEffects = flags.allVisualEffects;
}

void OptionsMenu::setStrike(const char* button, bool isOff) {
    clip(button)->child("redStrike")->setVisible(isOff);
}

void OptionsMenu::placeStrikes() {
    constexpr double OVERHANG = 8;  // beyond each end of the text
    for (const char* button : {"soundsButton", "musicButton", "notificationsButton", "effectsButton", "preloadAds"}) {
        const auto strike = clip(button)->child<Sprite>("redStrike");
        // Emptied first, so a second call replaces the strokes and does not double them.
        strike->removeChildren();
        const TextFieldPtr label = textField(std::string(button) + ".label");
        // Each line of the label is struck through the middle of its own small letters, level, as a label of one
        // line is. A line's box reaches higher, for capitals and accents: a strike through its middle would hide the
        // tops of the small letters.
        for (const auto& [line, baseline, xHeight] : label->lineBoxes()) {
            const ImagePtr stroke = strike->addChild(atlasImage("red_strike"));
            const double width = line.width + 2 * OVERHANG;
            stroke->setWidth(width);
            stroke->setPivot(width / 2, stroke->height() / 2);
            // The pivot is the stroke's middle, so this is the middle of the small letters: with a
            // baseline at 20 and an x-height of 10 it lies 15 below the label's top.
            stroke->setPosition(label->x() + line.x + line.width / 2, label->y() + baseline - xHeight / 2);
            stroke->setTouchable(false);
        }
    }
}

// Shows the earn button once the player owns a ruby or has clicked on the shop tab, provided ads
// are enabled. The grid is arranged again only when that changes what is seen, and not before
// arrangeButtons has measured it.
void OptionsMenu::update() {
    const bool mayEarn = _userData.rubies > 0 || _userData.didClickOnShopTab;
    const ClipPtr earn = clip("earn");
    const bool wasShown = earn->visible();
    earn->setVisible(mayEarn && SkarvinAdsManager::ADS_ENABLED);
    if (earn->visible() != wasShown && _gridOrigin.x != 0) arrangeButtons();
    earn->setTouchable(mayEarn);
    if (mayEarn) setText("earn.label", _("Free Voskites"));
}

// Android shows the board if signed in and otherwise just starts the sign-in. iOS passes showing
// the board as the success callback, so one tap does both. The failure callback holds the popup
// manager, not the menu.
void OptionsMenu::onLeaderboardClick() {
    if (device() == Device::Android) {
        GameServicesManager& services = GameServicesManager::instance();
        services.isSignedIn() ? services.displayLeaderboard() : services.signIn();
    } else if (device() == Device::IOS) {
        GameCenterManager& center = GameCenterManager::instance();
        if (center.isSignedIn())
            center.showLeaderboard();
        else
            center.signIn([] { GameCenterManager::instance().showLeaderboard(); },
                          [&popups = _uiManager.popupManager()] {
                              logWarning("Game Center sign-in failed");
                              popups.showMessage(_("Sign in failed."));
                          });
    } else {
        showNotAvailable();
    }
}

void OptionsMenu::onGameServicesClick() {
    UserData& user = _userData;
    // For a player already signed in: the cloud load runs at each tap, whether or not
    // syncedGameServices was set before.
    const auto syncAndShow = [&user](const std::function<void()>& showAchievements) {
        user.syncedGameServices = true;
        showAchievements();
        CloudManager::instance().loadAndCheck();
    };
    if (device() == Device::Android) {
        GameServicesManager& services = GameServicesManager::instance();
        if (services.isSignedIn())
            syncAndShow([&services] { services.displayAchievements(); });
        else
            services.signIn();
    } else if (device() == Device::IOS) {
        GameCenterManager& center = GameCenterManager::instance();
        if (center.isSignedIn()) {
            syncAndShow([&center] { center.showAchievementsView(); });
            return;
        }
        // The callbacks may come long after the menu has gone: they hold only what lives as long as the game.
        center.signIn(
            [&user] {
                // After a fresh sign-in the cloud is loaded only if no earlier sync set the flag;
                // the achievements are shown either way.
                if (!user.syncedGameServices) {
                    user.syncedGameServices = true;
                    CloudManager::instance().loadAndCheck();
                }
                GameCenterManager::instance().showAchievementsView();
            },
            [&popups = _uiManager.popupManager()] {
                logWarning("Game Center sign-in failed");
                popups.showMessage(_("Sign in failed."));
            });
    } else {
        showNotAvailable();
    }
}

void OptionsMenu::showNotAvailable() {
    _uiManager.popupManager().showMessage(_("Not available on this device."));
}

void OptionsMenu::saveGame() {
    SaveManager::save();
    setText("message", _("Game saved!"));
}

// Nothing is reset here: the reset sits in the callback handed to the confirmation.
void OptionsMenu::hardReset() {
    _uiManager.popupManager().showConfirmation(
        _("Are you sure you want to Hard Reset? You will NOT get any Tessarins!"), [] { SaveManager::reset(); });
}

// Sends one and the same text three ways: to the clipboard, to the save dialog and back to the
// caller. The game itself is saved as well, after the text was made.
std::string OptionsMenu::exportSave() {
    setText("message", _("Game file copied to system clipboard."));
    std::string text = SaveText::exportRecord(_userData);
    Stage::instance().setClipboardText(text);
    FileSaveDialog& dialog = native<FileSaveDialog>();
    // Connected before the offer, so a save that reports at once is still heard.
    _fileReference = dialog.saved.connect([this] { setText("message", _("Game saved to text file.")); });
    dialog.offer(std::string(SaveText::FILE_NAME), text);
    SaveManager::save();
    return text;
}

void OptionsMenu::onDuskfenClick() {
    const Settings::Portal& portal = appSettings().portal;
    const Game& game = _uiManager.game();
    // Kongregate wins if both are enabled; with neither the page is empty and no link is opened,
    // though the click is still submitted. The fall-back string makes the result a temporary,
    // which the reference keeps alive.
    const std::string& page = game.kongEnabled()         ? portal.kongregateGamePage
                              : game.armorGamesEnabled() ? portal.armorGamesGamePage
                                                         : std::string();
    if (!page.empty()) SystemUi::standIn().openLink(page);
    KongAPIWrapper::instance().submitStat("duskfen_click", 1);
}

void OptionsMenu::shareByMessenger() {
    const Settings::Social& social = appSettings().social;
    FacebookManager::instance().openMessengerShare({.link = social.makerLink,
                                                    .title = "Ostrevan",
                                                    .caption = "An idle adventure",
                                                    .description = "Tap, hire adventurers and see how far you get.",
                                                    .picture = social.makerPicture},
                                                   [] {});
}

void OptionsMenu::dispose() {
    _updateDC.cancel();
    // Only exportSave connects this. The handler captures this, so it is cut before the menu goes.
    if (_fileReference.isConnected()) native<FileSaveDialog>().cancel();
    _fileReference.disconnect();
    // The boxes are made by setup, so a menu disposed before it has empty ones.
    for (auto& box : _checkBoxes)
        if (box) box->dispose();
    Popup::dispose();
}

}  // namespace ostrevan
