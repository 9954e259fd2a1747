/*
 * Shows the player's record as one long text that scrolls behind a fixed mask. Each refresh takes
 * the same path: statsLines turns the record and the game clock into plain rows, colourValues
 * splits each row at its colon and colours the value, and updateTexts trims the end and writes the
 * field. The two steps are tied by the colon alone, since a row without one counts as a heading.
 * Setup must build the holder and the mask before the scroller, which takes its window from the
 * mask.
 */
#include "ui/screens/StatsScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/gpu/GpuUtils.h"
#include "framework/ui/CreationUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "gamelib/battle/HiddenObjectManager.h"
#include "models/UserData.h"
#include "models/mercenaries/Mercenary.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {

namespace {

constexpr double REFRESH_SECONDS = 2;
constexpr double BOTTOM_MARGIN = 22;
constexpr const char* VALUE_COLOR = "#FFE63B";
// A translated row may part label and value with this colon. It takes three bytes in UTF-8, so it
// is searched for as a string and not as a character.
constexpr std::string_view FULL_WIDTH_COLON = "\xEF\xBC\x9A";  // U+FF1A

/// Every piece, empty ones too, as a script's split gives them.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The view shrinks past each separator, and what remains is the last piece: "a\n" gives "a"
    // and an empty piece, and an empty text gives one empty piece, so the result is never empty.
    for (std::size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string plain(double value) {
    return roundedAmount(value);
}

std::string rounded(double value) {
    return roundedAmount(std::round(value));
}

/// The adventurers' levels, with the Tessarins that they are worth while the player knows of Tessarins.
std::string heroLevels(const UserData& user) {
    if (!user.shouldShowHeroSouls()) return _("Total Adventurer Levels: %s", plain(user.totalHeroLevels));
    return _n("Total Adventurer Levels: %s (worth %s Tessarin when you Transcend)",
              "Total Adventurer Levels: %s (worth %s Tessarins when you Transcend)", plain(user.totalHeroLevels),
              roundedCount(user.getAscensionHeroSoulsFromHeroLevels()));
}

std::string duration(double milliseconds) {
    return TimeFormatter::formatTimeDescriptive(milliseconds / 1000, _("days"), _("h"), _("m"), _("s"));
}

/// A saved rarity outside the known ones is shown as the nearest of them.
std::string rarityName(double rarity) {
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined, and a NaN would pass through the clamp, so it is caught first. A saved 0 gives 1,
    // 2.7 gives 2, and anything above COUNT gives COUNT.
    const int known = std::isnan(rarity) ? 1 : static_cast<int>(std::clamp(rarity, 1.0, double(Rarities::COUNT)));
    return _(Mercenary::rarities[known].name);
}

}  // namespace

StatsScreen::StatsScreen(SkarvinUIManager& uiManager) : _uiManager(uiManager) {
    setDisplay(Layout::create("StatsScreenDisplay"));
}

void StatsScreen::setup() {
    registerCloseButton(clip("closeButton"));

    _statsText = textField("statsText");
    // The holder takes over the field's place and the field sits at its origin. The mask hangs on
    // the holder, which stays put while the field scrolls inside it.
    _statsHolder = _display->add<Sprite>();
    _statsHolder->setPosition(_statsText->x(), _statsText->y());
    _statsHolder->addChild(_statsText);
    _statsText->setPosition(0, 0);
    _statsText->setAutoSize(AutoSize::Height);

    const double windowHeight = screenHeight() - _statsHolder->y();
    // With a screen 960 high and the text starting at 160, the window is 800 and the mask 778,
    // which leaves 22 free at the bottom.
    _mask = CreationUtils::createSquare(SCREEN_WIDTH, windowHeight - BOTTOM_MARGIN);
    _mask->setPosition(_statsHolder->x(), _statsHolder->y());
    _display->addChild(_mask);
    _statsHolder->setMask(_mask);

    setText("header", _("Statistics"));
    updateTexts();
    setupScroller();
    _updateDC = GpuUtils::attachDelayedCall([this] { updateTexts(); }, &_uiManager.juggler(), REFRESH_SECONDS, 0);
}

void StatsScreen::setupScroller() {
    // The window that the mask leaves, so that the last line comes to rest at its foot, not under it.
    _scroll.importProp(
        {.boundWidth = SCREEN_WIDTH, .boundHeight = _mask->height(), .orientation = Scroller::Orientation::Vertical});
    _scroll.setContent(_statsText);
    _scroll.setClassicTouch(_statsText);
}

void StatsScreen::updateTexts() {
    std::string shown = colourValues(statsLines(_uiManager.userData(), serverTime()));
    // The last row ends the list, which has no empty lines below it to scroll to.
    while (shown.ends_with('\n'))
        shown.pop_back();
    TextManager::setText(_statsText, shown);
}

std::string StatsScreen::statsLines(const UserData& user, double now) {
    const bool withSouls = user.shouldShowHeroSouls();
    std::string text;
    const auto row = [&text](const std::string& line) { text += line + "\n"; };

    // Headings carry no colon, and their translations must not either: colourValues turns a line
    // without one into an empty line, so a heading serves there as the gap between two groups.
    row(_("Damage"));
    row(_("DPS: %s", shortenNumber(user.attributes().currentAttack())));
    row(heroLevels(user));
    row(_n("Zorvanes Used This World: %s time", "Zorvanes Used This World: %s times",
           roundedCount(user.zorvaneClicks)));

    row(_("Clicking"));
    row(_("Click Damage: %s", shortenNumber(user.getClickDamage())));
    row(_("Clicks: %s", plain(user.totalClicks)));
    row(_("Most Clicks Per Second: %s", plain(user.mostClicksPerSecond)));
    row(_("Critical Click Chance: %s%", plain(user.baseCriticalClickChance)));
    row(_("Critical Click Multiplier: %sx", roundedAmount(user.getTotalCriticalMultiplier())));
    row(_("Total Critical Clicks: %s", plain(user.totalCrits)));
    row(_("Most Critical Clicks Per Second: %s", plain(user.mostCritsPerSecond)));

    row(_("Drell"));
    row(_("Drell: %s", shortenNumber(user.gold)));
    row(_("Drell Gained: %s", shortenNumber(user.totalGold)));
    row(_("Drell gained in the last 60 seconds: %s", shortenNumber(user.getGoldInLastMinute())));

    // Before the player knows of Tessarins this group is left out whole, and the list has eight
    // groups instead of nine.
    if (withSouls) {
        row(_("Tessarins"));
        row(_("Tessarins: %s", shortenNumber(user.heroSouls)));
        row(_("Tessarins Spent: %s", shortenNumber(user.getTotalHeroSoulsSpent())));
        row(_("Tessarins From Transcends: %s", shortenNumber(user.totalHeroSoulsFromAscensions)));
        row(_("Grimmark Tessarins: %s", shortenNumber(user.primalSouls)));
    }

    row(_("Kills"));
    row(_("Monster Kills: %s", rounded(user.totalKills)));
    row(_("Boss Kills: %s", rounded(user.totalBossKills)));
    row(_("Treasure Boxes: %s", plain(user.treasureChestsKilled)));

    row(_("Transcends"));
    row(_("World Transcends: %s", plain(user.numWorldResets)));
    // The limit of 20 stands in the text itself, so changing it means changing the key and its
    // translations; the next row takes its cap from a constant.
    row(_("Zorvanes Used This Transcend: %s / 20", plain(user.zorvaneClicks)));
    row(_("Voskite Clickables Clicked This Transcend: %s / %s", plain(user.rubyClickablesThisAscension),
          plain(HiddenObjectManager::RUBY_CLICKABLES_PER_ASCENSION_CAP)));
    row(_("Highest Zone This Transcend: %s", plain(user.highestFinishedZone)));
    // The clock and the stamp are in milliseconds, as duration divides by 1000: a difference of
    // 90000 is passed on as 90 seconds.
    row(_("Time played since last Transcend: %s", duration(now - user.startTimestamp)));

    row(_("Mercenaries"));
    row(_("Rarest Mercenary Ever: %s", rarityName(user.rarestMercenaryEver)));
    row(_("Highest Mercenary Level Ever: %s", plain(user.highestMercenaryLevelEver)));
    row(_("Current Mercenary Count: %s", plain(user.mercenaryCount)));
    row(_("Mercenaries Revived: %s", plain(user.totalMercenariesRevived)));
    row(_("Mercenaries Buried: %s", plain(user.totalMercenariesBuried)));
    row(_("Pellowickes Buried: %s", plain(user.pellowickBuried)));

    row(_("Mercenary Quests"));
    row(_("Voskite Quests Completed: %s", plain(user.rubyQuestsCompleted)));
    row(_("Tessarin Quests Completed: %s", plain(user.heroSoulQuestsCompleted)));
    row(_("Equipment Quests Completed: %s", plain(user.relicQuestsCompleted)));
    row(_("Drell Quests Completed: %s", plain(user.goldQuestsCompleted)));
    row(_("Skill Quests Completed: %s", plain(user.skillQuestsCompleted)));
    row(_("5 Minute Quests Completed: %s", plain(user.total5MinuteQuests)));

    row(_("Other"));
    row(_("Titan Damage: %s", shortenNumber(user.titanDamage)));
    row(_n("Lifetime Zorvanes Used: %s time", "Lifetime Zorvanes Used: %s times",
           roundedCount(user.lifetimeZorvaneClicks)));
    row(_("Total Equipments Found: %s", plain(user.totalRelicsReceived)));
    row(_("Upgrades Purchased: %s", plain(user.totalUpgrades)));
    row(_("Time played since first click: %s", duration(now - user.creationTimestamp)));
    return text;
}

std::string StatsScreen::colourValues(std::string_view lines) {
    std::string coloured;
    // The break that ends the last row leaves an empty last piece, which adds one more empty line;
    // updateTexts strips it.
    for (const std::string& piece : splitAt(lines, "\n")) {
        std::vector<std::string> parts = splitAt(piece, ":");
        // The wide colon is tried only when the plain one is absent, and either way the row is
        // written with a plain colon.
        if (parts.size() == 1 && !piece.empty()) parts = splitAt(piece, FULL_WIDTH_COLON);
        if (parts.size() == 1) {
            coloured += "\n";
            continue;
        }
        // Just the first two parts are written, so neither a label nor a value may hold a colon of
        // its own.
        coloured += parts[0] + ": " + TextManager::textToColor(parts[1], VALUE_COLOR) + "\n";
    }
    return coloured;
}

void StatsScreen::dispose() {
    // Cancelled first, so that no refresh writes to the field while the popup is being taken
    // apart.
    _updateDC.cancel();
    _scroll.dispose();
    Popup::dispose();
}

}  // namespace ostrevan
