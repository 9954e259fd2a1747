/*
 * Runs the transcendence tab: a header with two columns of numbers, a quantity toggle, the
 * Transcend button and a row for each outsider. buildContent puts all of it together, and also
 * mutes the music and changes the battle background, which onClosed undoes. A purchase in a row
 * comes back through levelSignal to onLevelOutsider, which recalculates the attributes before any
 * text is rewritten. Below the unlock zone the content is still built but hidden behind a message.
 */
#include "ui/panels/transcendence/TranscendencePanel.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/LanguageManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Outsiders.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/PatchNotes.h"
#include "ui/widgets/Labels.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double TRANSCEND_BUTTON_Y = 105;
constexpr double FIRST_ROW_Y = 130;
constexpr int TRANSCENDENCE_BACKGROUND = 2;
constexpr const char* DETAILED_STATS = "#00F462";
constexpr double TOOLTIP_TOP_ABOVE_MIDDLE = 130;
constexpr double COLUMN_WIDTH = 300;
constexpr double HEADER_LINE = 20;
constexpr const char* NEWS_FLAG = "didShowTranscendenceNews";

double tooltipTop() {
    return screenHeight() / 2 - TOOLTIP_TOP_ABOVE_MIDDLE;
}

}  // namespace

// Built for each visit, unlike the skills tab, so the side effects in buildContent pair with those
// in onClosed.
TranscendencePanel::TranscendencePanel(BattleUI& battleUI)
    : ListPanel(battleUI, {.lifetime = Lifetime::PerVisit, .headerHeight = HEADER_ZONE}),
      _outsiderEntries(FIRST_ROW_Y) {}

void TranscendencePanel::buildContent() {
    SkarvinSoundManager::instance().muteMusic();
    playSound(SoundIds::TRANSCENDENCE);
    _battleUI.mainPanel().battlePanel().changeBackground(TRANSCENDENCE_BACKGROUND);

    UserData& user = userData();
    // Comes before the rows because each of them takes a reference to the toggle. The callback
    // walks the entries when it is called, so it also reaches rows added after it.
    _toggle = &addQuantityToggle([this] {
        for (const auto& entry : _outsiderEntries)
            entry->updateTexts();
    });

    addListButton(_("Transcend"), TRANSCEND_BUTTON_Y, [this] { onTranscendClick(); })
        .display()
        ->setName("transcendButton");
    for (const auto& [id, outsider] : user.outsiders->outsiders) {
        OutsiderEntry& entry = _outsiderEntries.add(*entryHolder(), id, user, _battleUI, *_toggle);
        _connections += entry.levelSignal.connect([this](OutsiderEntry& row) { onLevelOutsider(row); });
    }
    // Has to follow the loop, so that the scroller measures a list with all its rows in place.
    list().scroller().updateContentDimensions();

    addHeader();
    // A press anywhere on the stage hides the tooltip, not just one on this panel.
    _connections +=
        Stage::instance().events().mouseDown.connect([](const MouseEvent&) { TooltipManager::instance().hide(); });

    // Having transcended once keeps the tab open, even if the highest zone is below the limit.
    // This is decided here only, so a zone reached while the message shows does not lift it by
    // itself.
    _isLocked = user.highestFinishedZonePersist < UNLOCK_ZONE && !user.transcendent;
    if (_isLocked) {
        // Header and rows are hidden, not left out, so refresh and updateHeaderTexts need no test
        // for the lock.
        _leftColumn->setVisible(false);
        _rightColumn->setVisible(false);
        entryHolder()->setVisible(false);
        _lockMessage = addLightText(*_display, {20, 120, SCREEN_WIDTH - 40, 40}, 24);
        _lockMessage->setName("lockMessage");
        GpuTextManager::setText(_lockMessage, _("Reach Zone %s to unlock Transcendence!", UNLOCK_ZONE));
    }
}

void TranscendencePanel::addHeader() {
    // Fills the given array with three labels at y 0, 20 and 40 and returns their column, which
    // then serves as one button for all three lines.
    const auto addColumn = [this](double x, HAlign align, std::array<TextFieldPtr, 3>& texts, const char* name) {
        const SpritePtr column = _display->add<Sprite>();
        column->setName(name);
        column->setPosition(x, 4);
        for (std::size_t line = 0; line < texts.size(); ++line)
            texts[line] = addLightText(*column, {0, static_cast<double>(line) * HEADER_LINE, COLUMN_WIDTH, HEADER_LINE},
                                       16, align);
        return column;
    };
    _leftColumn = addColumn(16, HAlign::Left, _leftTexts, "transcendencePower");
    _rightColumn = addColumn(SCREEN_WIDTH - 16 - COLUMN_WIDTH, HAlign::Right, _rightTexts, "ancientSouls");
    const GpuUIFunctionalityProvider::ButtonOptions silent{.silent = true};
    GpuUIFunctionalityProvider::provideBasicButton(
        _leftColumn, [this] { showTranscendencePowerTooltip(); }, silent);
    GpuUIFunctionalityProvider::provideBasicButton(
        _rightColumn, [this] { showAncientSoulsTooltip(); }, silent);
    // Last, because it writes to the labels of both columns.
    updateHeaderTexts();
}

// Called at build and after a purchase, not by the timed refresh. transcendentPower() is a
// fraction, so 0.25 is shown as 25%; the second percent sign in the text is the one the player
// sees.
void TranscendencePanel::updateHeaderTexts() {
    const UserData& user = userData();
    GpuTextManager::setText(_leftTexts[0],
                            _("Transcendent Power:  %s%", roundedAmount(user.transcendentPower() * 100)));
    GpuTextManager::setText(_leftTexts[1],
                            _("Total Tessarins Sacrificed:  %s", shortenNumber(user.heroSoulsSacrificed)));
    GpuTextManager::setText(_leftTexts[2], _("Max Transcendent Grimmark Reward:  %s",
                                             shortenNumber(user.getTranscendentPrimalHeroSoulCap())));
    GpuTextManager::setText(_rightTexts[0], _n("%s Ancient Soul", "%s Ancient Souls", roundedCount(user.ancientSouls)));
    GpuTextManager::setText(_rightTexts[1], _("Transcend for +%s", roundedAmount(user.getTranscensionAncientSouls())));
    GpuTextManager::setText(_rightTexts[2], _("Next AS:  %s", shortenNumber(user.getHeroSoulsToNextAncientSoul())));
}

// The two percentages come in different units: the power is a fraction and is multiplied by 100,
// while the cap is already a percentage and is printed as it comes.
void TranscendencePanel::showTranscendencePowerTooltip() {
    const UserData& user = userData();
    const std::string body =
        StringFormatter::colorize(
            _("You have %s% Transcendent Power.\n\n", roundedAmount(user.transcendentPower() * 100)), DETAILED_STATS) +
        _("Transcendent Power increases the number of Tessarins you get from Grimmarks. The benefit of this effect is "
          "stronger at higher zones.\n\n") +
        _("The maximum Grimmark Tessarin bonus rewarded from Transcendent Power is currently %s% of the total "
          "Tessarins sacrificed.",
          roundedAmount(user.getTranscendentPrimalHeroSoulPercentCap()));
    TooltipManager::instance().showCentred(_("Transcendent Power"), body, tooltipTop());
}

// The amount to the next soul also chooses between "Tessarin" and "Tessarins", so it goes through
// the plural lookup instead of being shortened as in the header.
void TranscendencePanel::showAncientSoulsTooltip() {
    const UserData& user = userData();
    const BigNumber toNext = user.getHeroSoulsToNextAncientSoul();
    const std::string body =
        StringFormatter::colorize(
            _n("You have %s Ancient Soul.\n\n", "You have %s Ancient Souls.\n\n", roundedCount(user.ancientSouls)),
            DETAILED_STATS) +
        _n("Next Ancient Soul:\n    %s Tessarin\n\n", "Next Ancient Soul:\n    %s Tessarins\n\n",
           roundedCount(toNext)) +
        _("Ancient Souls can be fed to Outsiders for powerful benefits. There is no benefit for unspent Ancient "
          "Souls.\n\n") +
        _("Ancient Souls are gained by sacrificing Tessarins (spent and unspent) through Transcension.");
    TooltipManager::instance().showCentred(_("Ancient Souls"), body, tooltipTop());
}

void TranscendencePanel::refresh() {
    for (const auto& entry : _outsiderEntries)
        entry->update(*entryHolder());
}

void TranscendencePanel::onOpened() {
    userData().clickOnTranscendenceTab();
    // Sets the row buttons right away instead of leaving them until the next timed refresh.
    refresh();
    // The flag is not saved and has no value until the console clears it, so the notes come only on request.
    PersistentVars& flags = *userData().persistentVars;
    // Compared with false, not negated, so that a flag without a value does not count as cleared.
    // Setting it to true afterwards limits each clearing to one showing.
    if (flags.getVariable(NEWS_FLAG) == false && LanguageManager::isInEnglish()) {
        uiManager().popupManager().showNewsScreen(_("About Transcendence"), PatchNotes::getTranscendenceNotes());
        flags.setVariable(NEWS_FLAG, true);
    }
}

// The attributes come first, so that the texts are written from recalculated values. Only the row
// that was levelled is rewritten, but the header changes too, since it shows the souls that were
// just spent.
void TranscendencePanel::onLevelOutsider(OutsiderEntry& entry) {
    userData().attributes().recalculate();
    entry.updateTexts();
    updateHeaderTexts();
}

void TranscendencePanel::onTranscendClick() {
    uiManager().popupManager().showTranscensionScreen();
}

void TranscendencePanel::onClosed() {
    _battleUI.mainPanel().battlePanel().changeBackground();
    // buildContent mutes without looking at the setting, so the setting is asked here; otherwise
    // leaving the tab would start music that the player has turned off.
    if (userData().musicEnabled) SkarvinSoundManager::instance().unmuteMusic();
    TooltipManager::instance().hide();
}

// The rows go first, as they hold references to the toggle. _toggle itself is a plain pointer to
// something the panel does not own through it, so it is cleared and not deleted.
void TranscendencePanel::disposeContent() {
    _outsiderEntries.clear();
    _leftColumn.reset();
    _rightColumn.reset();
    _lockMessage.reset();
    _toggle = nullptr;
}

}  // namespace ostrevan
