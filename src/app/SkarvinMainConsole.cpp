// The developer console's commands: a way to look into the record and to move it, the zones and the clock about
// while the game runs. Nothing here is reached by a player who has not been given the console.
//
// A command reads its words from the console. One that needs what start-up has not built yet does nothing, and an
// error of the rules ends the command with a printed line. Changes wait for the next save like any others.

#include "app/SkarvinMain.h"
#include "core/config/BuildFlags.h"
#include "core/config/Settings.h"
#include "core/data/StaticData.h"
#include "core/random/Random.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/utils/HolidayChecker.h"
#include "framework/console/Console.h"
#include "gamelib/Dialogs.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/clans/GuildManager.h"
#include "gamelib/cloud/CloudManager.h"
#include "gamelib/embed/FontEmbeds.h"
#include "gamelib/rewards/SkarvinRater.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/BoneFactory.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/LanguageManager.h"
#include "models/PersistentVars.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "models/save/SaveManager.h"
#include "models/save/SaveText.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/PlainRandom.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/TextFormat.h"
#include "services/ads/FyberSDKManager.h"
#include "services/ads/TapJoyAd.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/FlurryManager.h"
#include "services/analytics/UpsightManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/social/FacebookManager.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace ostrevan {

namespace {

// The zone that unlock takes when it is typed with no word after it.
constexpr int DEFAULT_UNLOCK_ZONE = 300;
constexpr int DEFAULT_GILD_ROUNDS = 30;
// Written by the fix command to highestFinishedZonePersist alone; highestFinishedZone keeps its
// value.
constexpr int FIX_ZONE = 101;
// Left out when every other upgrade is bought, whatever the balance.
constexpr int ASCENSION_UPGRADE_ID = 106;
constexpr int LEVELS_PER_HERO = 100;
// Skills are numbered from 1, and this last number is included, so nine skills are unlocked.
constexpr int LAST_SKILL_ID = 9;
// Both ends are included: 116 to 125 makes ten titans.
constexpr int FIRST_LOGGED_TITAN = 116;
constexpr int LAST_LOGGED_TITAN = 125;
constexpr int TITAN_LOG_COUNT = 100;
// The sheet and asset listings run from monster 1 up to and including this one.
constexpr int LAST_SHEET_MONSTER = 131;
constexpr int SHEET_TEXT_RUNS = 25;
constexpr double HOUR_MS = 3'600'000;
// Turns typed seconds into the hours that doTimeLapse takes: 5400 / 3600 = 1.5.
constexpr double HOUR_SECONDS = 3600;
constexpr double TEST_VIDEO_REQUEST_MS = 351;
constexpr double TEST_VIDEO_SHOW_MS = 5500;

/// Nothing fills it; the sheet runs print it for a developer who wants to collect something on the way.
constexpr std::string_view SCRATCH_TEXT;

/// The words after the command's name, as a number: NaN when the word is missing or is no number.
double numberArgument(const Console& console, std::size_t index) {
    // The index counts from 0 after the command's name: in "add gold 5" the 5 has index 1. A word
    // that is not there gives NaN instead of a read past the end.
    const auto& words = console.getArguments();
    return index < words.size() ? textToNumber(words[index]) : NOT_A_NUMBER;
}

/// 0 where the word is missing or is no number, as in a stored whole number.
int wholeArgument(const Console& console, std::size_t index) {
    // A caller for which a missing word means something other than 0 has to look at getArguments()
    // first, as unlock, epic and additem do.
    return toInt32(numberArgument(console, index));
}

/// A zone to go to, or none for a word that names no zone.
std::optional<int> zoneArgument(const Console& console) {
    const double zone = numberArgument(console, 0);
    // Written as a negated range so that NaN, which fails every comparison, is turned away along
    // with 0, negative numbers and anything above the last zone.
    if (!(zone >= 1 && zone <= Zone::MAX_LEVEL)) return std::nullopt;
    return toInt32(zone);
}

// std::to_string would print a bool as 1 or 0.
std::string trueOrFalse(bool value) {
    return value ? "true" : "false";
}

// The row type picks the table. Commands that hand a typed id on to the game ask here first, so
// that an id without static data stops with a message.
template <class Row>
bool hasRow(int id) {
    return StaticData::instance().rows<Row>().contains(id);
}

// ---- Resources ---------------------------------------------------------------------------------------------------

void printAddUsage(Console& console) {
    console.print("Adds stuff. Changes will not be saved to the server. Example:");
    console.print("");
    console.print("add gold` 2");
}

// Every check comes before the first change, so a refused amount leaves the record as it was. A
// negative amount takes away: with 3 rubies, "add ruby -5" comes to -2 and is refused, while "add
// ruby -3" leaves 0.
void addResource(Console& console, UserData& user) {
    // The last branch of the chain below takes whatever the others do not name, which is
    // titanDamage. A kind added here needs a branch of its own before it, or its amount would go
    // to titan damage.
    static const std::set<std::string, std::less<>> kinds{"gold", "soul", "ruby", "salvage", "titanDamage"};
    const std::string kind = console.argument(0);
    if (!kinds.contains(kind)) return printAddUsage(console);

    // The same word is read twice: as a plain number for the kinds held as doubles and for the
    // tests on zero, and as a big number for gold and souls.
    const double number = numberArgument(console, 1);
    BigNumber amount(console.argument(1));
    // Text that the big number cannot read falls back to the plain reading. If that failed as
    // well, the amount stays NaN and the next check refuses it.
    if (amount.isNaN()) amount = BigNumber(number);
    // Gold and souls are big numbers and take any finite amount; the other kinds are plain numbers, which would hold
    // an amount past the largest real as infinity.
    const bool isBig = kind == "gold" || kind == "soul";
    if (std::isnan(number) || !amount.isFinite() || (!isBig && !std::isfinite(number)))
        return console.print("'" + console.argument(1) + "' is no amount; nothing was added");
    // No amount takes a currency below zero; the souls' own rule says so for them.
    const bool overdraws = (kind == "gold" && number != 0 && user.gold.add(amount).ltN(0)) ||
                           (kind == "ruby" && user.rubies + number < 0) ||
                           (kind == "salvage" && user.items->salvagePoints + number < 0);
    // Nothing has been changed yet at this point, so the whole amount is refused and never cut
    // down to what the balance could cover.
    if (overdraws)
        return console.print("Not enough " + kind + " to take " + console.argument(1) + "; nothing was added");

    if (kind == "gold") {
        // "add gold 0" empties the purse: the balance is added with its sign turned, which brings
        // it to zero, and the amount added after it is then 0.
        if (number == 0) user.addGold(user.gold.negate());
        user.addGold(amount);
    } else if (kind == "soul") {
        user.addSouls(amount);
    } else if (kind == "ruby") {
        user.addRubies(number, "console");
    } else if (kind == "salvage") {
        user.addSalvagePoints(number);
    } else {
        user.titanDamage.plusEquals(BigNumber(number));
    }
    console.print("Added " + numberToText(number) + " " + kind);
}

void printGoldRing(Console& console, const UserData& user) {
    // A slot without a sample prints no line but still counts, so a jump in the printed numbers,
    // say from 12 to 15, means that slots 13 and 14 are empty.
    const auto samples = user.goldEachSecond();
    for (std::size_t second = 0; second < samples.size(); ++second)
        if (samples[second]) console.print(std::to_string(second) + ", " + samples[second]->toString());
    console.print(numberToText(user.getGoldInLastMinute()));
}

// ---- Zones, heroes and ancients ----------------------------------------------------------------------------------

void unlockZones(UserData& user, int zone) {
    // Both marks are assigned, not raised to a maximum, so a zone below the present one moves them
    // down too.
    user.highestFinishedZone = zone;
    user.highestFinishedZonePersist = zone;
    // There may be no current zone, in which case only the marks change.
    if (const std::shared_ptr<Zone> current = user.zoneManager().curZone()) current->complete();
    // Sent last, so that a listener reading the record finds the new marks and the completed zone.
    user.zoneManager().zoneStatusSignal().emit(ZoneStatus::NewAdded);
}

/// Every owned hero gains up to a hundred levels, one at a time, as far as the drell goes.
void levelOwnedHeroes(Console& console, UserData& user) {
    // Gathered over all the heroes, so the message is printed once at most.
    bool isShort = false;
    for (const auto& [uid, hero] : Collection<Hero>(user.heroCollection->heroes))
        for (int level = 0; hero->level > 0 && level < LEVELS_PER_HERO; ++level) {
            // The cost is asked again before each level, since it belongs to the hero's present
            // level. Running short ends this hero only; the next one may be cheaper and is still
            // tried.
            if (user.gold.lt(hero->currentCost())) {
                isShort = true;
                break;
            }
            user.levelHero(*hero, true);
        }
    // Done once after all the heroes, so the attributes take in every level bought above.
    user.attributes().recalculate();
    if (isShort) console.print("The drell ran out before every level was bought");
}

/// Buys every upgrade that is not owned yet, as far as the drell goes; the upgrades' effects are not run.
void buyAllUpgrades(Console& console, UserData& user) {
    // One upgrade that costs too much does not end the loop: a cheaper one further on can still be
    // bought with what is left.
    bool isShort = false;
    for (const auto& [id, upgrade] : StaticDataWrapper::instance().getUpgrades()) {
        // Upgrades skipped here do not count as short, so the message speaks only of those that
        // the drell could not pay for.
        if (id == ASCENSION_UPGRADE_ID || user.hasUpgrade(id)) continue;
        if (user.canAffordUpgrade(*upgrade))
            user.purchaseUpgradeById(id);
        else
            isShort = true;
    }
    if (isShort) console.print("The drell ran out before every upgrade was bought");
}

/// The milestone factors of the hero's levels so far, as a record of an old build is credited with them.
void creditLateGameFactors(UserData& user) {
    // The factor is multiplied into what the hero already has, so each run of the command applies
    // it once more. Levels beyond the end of the milestone table add nothing: the level is capped
    // before the factor is taken from 0 up to it.
    for (const auto& [uid, hero] : user.heroCollection->heroes) {
        const int level = std::min(hero->level, heroMilestones::LAST_TABLE_LEVEL);
        hero->damageMultiplier.timesEquals(heroMilestones::factorBetween(hero->id, 0, level));
    }
}

// Shared by unlockSkills and cooldowns.
void unlockAllSkills(UserData& user) {
    for (int skill = 1; skill <= LAST_SKILL_ID; ++skill)
        user.unlockSkill(skill);
}

void printAncients(Console& console, const UserData& user) {
    for (const auto& [id, ancient] : user.ancients->ancients)
        console.print(ancient->name() + " level " + ancient->level.toString());
}

// ---- Time --------------------------------------------------------------------------------------------------------

void printTime(Console& console, const UserData& user) {
    // Read once, so that the printed time and the hours played belong to the same instant.
    const double now = serverTime();
    console.print("ServerTimeKeeper: " + numberToText(now));
    console.print("Tofixed(): " + numberToFixed(now, 0));
    console.print("Userdata created at: " + numberToText(user.creationTimestamp));
    // The difference is in milliseconds: a record made 5,400,000 ms ago shows 1.50.
    console.print("Hours played(): " + numberToFixed((now - user.creationTimestamp) / HOUR_MS, 2));
}

// ---- Checks and listings -----------------------------------------------------------------------------------------

void printAchievements(Console& console, const UserData& user) {
    // A record may hold no collection of achievements at all; then nothing is printed.
    if (!user.collectedAchievements) return;
    for (const auto& [id, collected] : *user.collectedAchievements)
        console.print(std::to_string(id) + ": " + trueOrFalse(collected));
}

/// The parts of a locale code such as "sr-Latn-RS-ekavsk@currency=RSD".
struct LocaleParts {
    // The first subtag, in lower case.
    std::string language;
    // Four letters, the first of them a capital, as in "Latn".
    std::string script;
    // Two letters in upper case, or three digits.
    std::string region;
    // The remaining subtags in the order typed, joined by hyphens, with their case left alone.
    std::string variant;
    // Everything after the first '@', unchanged and without the '@' itself.
    std::string keysAndValues;
};

// True for an empty text, so callers test the length as well. The cast is needed because the C
// character tests are undefined for a negative char, which a byte beyond ASCII can be.
bool isAll(std::string_view text, int (*test)(int)) {
    return std::ranges::all_of(text, [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// The subtags are sorted by shape and position, not looked up in a list of known codes.
// "sr-Latn-RS-ekavsk@currency=RSD" gives language "sr", script "Latn", region "RS", variant
// "ekavsk" and keysAndValues "currency=RSD".
LocaleParts parseLocale(std::string code) {
    LocaleParts parts;
    // The keywords are cut off before anything else, so that a hyphen or underscore within them is
    // neither changed nor taken for a separator.
    if (const std::size_t at = code.find('@'); at != std::string::npos) {
        parts.keysAndValues = code.substr(at + 1);
        code.erase(at);
    }
    // With one separator left, "en_US" and "en-US" read alike.
    std::ranges::replace(code, '_', '-');
    std::vector<std::string> variants;
    bool isFirst = true;
    for (const std::string& subtag : split(code, '-')) {
        // The exchange yields true for the first subtag only, which is taken as the language
        // whatever its shape.
        if (std::exchange(isFirst, false)) {
            parts.language = toLower(subtag);
        } else if (subtag.size() == 4 && isAll(subtag, isalpha) && parts.script.empty() && parts.region.empty()) {
            // Only a first script ahead of any region gets here, so in "sr-RS-latn" the last word
            // becomes a variant. The case is set here: "LATN" is stored as "Latn".
            parts.script = toUpper(subtag.substr(0, 1)) + toLower(subtag.substr(1));
        } else if (((subtag.size() == 2 && isAll(subtag, isalpha)) || (subtag.size() == 3 && isAll(subtag, isdigit))) &&
                   parts.region.empty() && variants.empty()) {
            // Only one region is taken, and none once a variant has been seen: "es-419" has region
            // "419", while in "en-US-GB" the "GB" is a variant.
            parts.region = toUpper(subtag);
        } else if (!subtag.empty()) {
            // Takes all that fits no earlier place. Empty subtags, as a doubled separator would
            // leave, are dropped.
            variants.push_back(subtag);
        }
    }
    parts.variant = join(variants, "-");
    return parts;
}

void printLocale(Console& console) {
    const LocaleParts parts = parseLocale(console.argument(0));
    console.print("getLanguage " + parts.language);
    console.print("getVariant " + parts.variant);
    console.print("getScript " + parts.script);
    console.print("getKeysAndValues " + parts.keysAndValues);
}

void printFonts(Console& console) {
    // The heading font is listed without a check; the bitmap fonts below are listed only if they
    // can be found at this moment.
    console.print(std::string(Fonts::HEADING) + ":vector");
    for (const char* name : {FontEmbeds::GOLD_FONT, FontEmbeds::PLAIN_FONT, FontEmbeds::DAMAGE_FONT})
        if (BitmapFont::find(name)) console.print(std::string(name) + ":bitmap");
}

// ---- Developer tests ---------------------------------------------------------------------------------------------

/// The table of the monsters' sheets, to paste where the sheets are built into the game.
std::string monsterSheetDeclarations() {
    // Each monster gives four lines: a comment, its sheet, its atlas and an empty one. For monster
    // 7 the names are MONSTER_7_SHEET and MONSTER_7_ATLAS, and their paths differ only in the
    // ending, .png or .xml.
    std::string text;
    for (int id = 1; id <= LAST_SHEET_MONSTER; ++id) {
        const std::string look = "monsterSheets/" + Monster(id).mobileAsset();
        const std::string name = "MONSTER_" + std::to_string(id);
        text += "// monster " + std::to_string(id) + "\n";
        text += "inline constexpr EmbeddedFile " + name + "_SHEET{\"" + look + ".png\"};\n";
        text += "inline constexpr EmbeddedFile " + name + "_ATLAS{\"" + look + ".xml\"};\n";
        text += "\n";
    }
    return text;
}

std::string monsterAssetList() {
    std::string text;
    for (int id = 1; id <= LAST_SHEET_MONSTER; ++id)
        text += std::to_string(id) + " " + Monster(id).mobileAsset() + "\n";
    return text;
}

void copyAndPrint(Console& console, const std::string& text) {
    // The whole text goes to the clipboard in one piece, replacing what was there, so it can be
    // pasted without being picked out of the console.
    Stage::instance().setClipboardText(text);
    console.print(text);
}

/// How soon a seeded generator has shown every one of 25 equal outcomes.
void testCollection(Console& console) {
    constexpr int OUTCOMES = 25;
    constexpr int TRIALS = 100;
    constexpr int DRAWS = 999;
    std::map<int, double> weights;
    // The weights only have to be equal; 10 each gives every outcome a chance of 1 in 25.
    for (int outcome = 0; outcome < OUTCOMES; ++outcome)
        weights[outcome] = 10;

    Random generator;
    // Seeded once, before the trials. They all draw on from the same sequence, which is why the
    // hundred results differ from one another.
    generator.seed = plainRandom().integer(0, 99'999);
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Starts empty for each trial, so every trial collects from nothing.
        std::set<int> seen;
        for (int draw = 0; draw < DRAWS; ++draw) {
            seen.insert(generator.weightedChoice(weights));
            if (std::ssize(seen) == OUTCOMES) {
                // The draw is counted from 0, so the least that can be printed is 24, for 25 draws
                // without a repeat. An even generator needs about 95 draws on average. A trial
                // that has not seen all outcomes after 999 draws prints nothing.
                console.print("got all: " + std::to_string(draw));
                break;
            }
        }
    }
}

// ---- Clans -------------------------------------------------------------------------------------------------------

/// The two sub-commands that ask the clan service need the battle, which holds its client.
void testGuild(Console& console, UserData& user, BattleManager* battle) {
    // Clan words come in two forms: a single word such as updateInfo, or -m followed by a second
    // word. Any other input falls through the chain without a message.
    const std::vector<std::string>& words = console.getArguments();
    const std::string sub = console.argument(0);
    if (sub == "updateInfo") {
        if (battle) battle->guildManager().loadGuildInfo();
    } else if (sub == "-m" && console.argument(1) == "updatep") {
        if (battle) battle->guildManager().updatePlayer();
    } else if (sub == "getDefeatedTitan") {
        console.print(std::to_string(user.getDefeatedTitan(wholeArgument(console, 1))));
    } else if (sub == "setDefeatedTitan") {
        // Both words must be there, since a missing one would be read as 0 and written to the
        // record as if it had been typed.
        if (!console.argument(1).empty() && !console.argument(2).empty())
            user.setDefeatedTitan(wholeArgument(console, 1), wholeArgument(console, 2));
    } else if (sub == "-m" && console.argument(1) == "switchp") {
        // The new credentials must both be there: an empty password would leave the clan account unreachable.
        if (words.size() != 4 || words[2].empty() || words[3].empty()) return;
        // Kept before it is overwritten, so that both ids can be printed. The password is left out
        // of the output.
        const std::string oldId = user.uniqueId;
        user.uniqueId = words[2];
        user.passwordHash = words[3];
        console.print("old uniqueId: " + oldId);
        console.print("new uniqueId: " + user.uniqueId);
    }
}

}  // namespace

// The console must exist before this runs. The reference taken here serves only the registering;
// the commands outlive this call and reach the console through the member.
void SkarvinMain::registerConsoleCommands() {
    Console& console = *_console;
    // The clan password typed after this word stays out of the echo, the log and the history.
    console.markSecretAfter("switchp");

    // For commands that do without the record or test for it themselves.
    const auto add = [&console](const char* name, ConsoleProcessor::Command command) {
        console.registerCommand(name, std::move(command));
    };
    // These need the record, which comes a little after the console. What they change shows on an open screen that
    // does not follow the record by itself.
    const auto onRecord = [this, &console](const char* name, std::function<void(Console&, UserData&)> command) {
        // The record is looked up each time the command runs, not when it is registered, so a
        // command typed too early does nothing and works once the record has come.
        console.registerCommand(name, [this, command = std::move(command)] {
            if (!_userData) return;
            command(*_console, *_userData);
            // Runs after every command of this kind, even one that only printed or refused its
            // words.
            if (_uiManager && _uiManager->hasGpuUI()) _uiManager->gpuUI().refreshItems();
        });
    };
    // Keeps a word known to the console without giving it an effect.
    const auto doNothing = [] {};

    // Console and sound
    add("hide", [this] { _console->hide(); });
    add("playMusic", doNothing);
    add("stopMusic", [] { SkarvinSoundManager::instance().stopMusic(); });
    onRecord("silent", [](Console&, UserData& user) {
        SkarvinSoundManager& sounds = SkarvinSoundManager::instance();
        // The state of the sounds alone decides for both: if they are on, sounds and music are
        // muted together, otherwise both come back.
        if (sounds.soundEnabled()) {
            sounds.muteAllSounds();
            sounds.muteMusic();
        } else {
            sounds.unmuteAllSounds();
            sounds.unmuteMusic();
        }
        user.soundsEnabled = !user.soundsEnabled;
        user.musicEnabled = !user.musicEnabled;
        // The switch is stored at once and does not wait for the next save.
        SaveManager::save();
    });
    add("disable", [] { buildFlags().consoleEnabled = false; });

    // Saving and the record
    add("save", [this] {
        // Goes through the battle's own save timer handler, so a typed save takes the same path as
        // a timed one and needs the battle as well as the record.
        if (_battleManager && _userData) _battleManager->onSaveTimer();
    });
    add("reset", [this] {
        if (_userData) SaveManager::reset();
    });
    onRecord("json", [](Console& out, UserData& user) {
        const Model::Inspection found = user.inspect(out.getArguments());
        // The last character of the notes is cut off before printing; empty notes print no line.
        if (!found.notes.empty()) out.print(found.notes.substr(0, found.notes.size() - 1));
        // Only a model replaces the clipboard; a single value is just printed.
        if (found.isModel) Stage::instance().setClipboardText(found.value);
        if (!found.value.empty()) out.print(found.value);
    });
    onRecord("uid", [](Console& out, UserData& user) { out.print(user.getUniqueId()); });
    onRecord("passwordHash", [](Console& out, UserData& user) {
        out.print(user.getPasswordHash().empty() ? "The record has no clan password."
                                                 : "The record has a clan password; it is never shown.");
    });
    onRecord("highestZonePersist",
             [](Console& out, UserData& user) { out.print(std::to_string(user.highestFinishedZonePersist)); });
    onRecord("fix", [](Console&, UserData& user) { user.highestFinishedZonePersist = FIX_ZONE; });
    // These four conversions work on the typed word alone, so they can be used before the record
    // is there.
    add("sprinkle", [this] { _console->print(SaveText::sprinkle(_console->argument(0))); });
    add("unsprinkle", [this] { _console->print(SaveText::unSprinkle(_console->argument(0))); });
    add("toAntiCheat", [this] { _console->print(SaveText::toAntiCheatFormat(_console->argument(0))); });
    add("fromAntiCheat", [this] { _console->print(SaveText::fromAntiCheatFormat(_console->argument(0))); });
    add("encrypt", doNothing);
    add("decrypt", doNothing);

    // Resources
    onRecord("add", addResource);
    onRecord("goldPurchase", [](Console& out, UserData& user) { out.print(user.getPurchaseGoldAmount().toString()); });
    onRecord("gold", printGoldRing);
    onRecord("additem", [](Console& out, UserData& user) {
        // No word means one item. A count of 0 or less, or a word that is no number, leaves the
        // loop without a turn.
        const int count = out.getArguments().empty() ? 1 : wholeArgument(out, 0);
        for (int item = 0; item < count; ++item)
            user.items->addItem(user.items->getNextAscensionItem());
        out.print("added random item");
    });
    onRecord("collect", [](Console&, UserData& user) {
        // The loop ends only when no gift is left to collect, so it relies on each collected gift
        // using up part of what the test looks at.
        while (user.canCollectEpicHero())
            user.collectEpicHeroGift();
    });
    // Each round's heroes are offered to the chest that unpacks gilds, as a bought gild's are.
    onRecord("epic", [this](Console& out, UserData& user) {
        // Each round asks for three heroes: the default of 30 rounds makes 90 gilds, and "epic 2"
        // makes 6.
        const int rounds = out.getArguments().empty() ? DEFAULT_GILD_ROUNDS : wholeArgument(out, 0);
        for (int round = 0; round < rounds; ++round) {
            const std::vector<int> gilded = user.gildRandomHeroes(3);
            // Comes before the chest is told, so that whatever it reads already includes this
            // round's gilds.
            user.attributes().recalculate();
            if (_uiManager) _uiManager->onExaltedHeroesReceived(gilded);
        }
    });
    onRecord("quickAscend", [](Console&, UserData& user) { user.quickAscend(); });

    // Zones, heroes, skills and ancients
    onRecord("unlock", [](Console& out, UserData& user) {
        unlockZones(user, out.getArguments().empty() ? DEFAULT_UNLOCK_ZONE : wholeArgument(out, 0));
    });
    onRecord("goto", [](Console& out, UserData& user) {
        // Checked before anything is unlocked, so a wrong word leaves both the marks and the
        // current zone alone.
        const std::optional<int> zone = zoneArgument(out);
        if (!zone) return out.print("goto needs a zone from 1 on, as in: goto 120");
        // Unlocking comes before the move because it completes the zone that is current at that
        // moment. The other way round, it would complete the zone just travelled to.
        unlockZones(user, *zone);
        user.zoneManager().setCurZoneByHeight(*zone);
    });
    onRecord("skip", [this](Console&, UserData& user) {
        // Both are held by shared pointers, so they stay alive through the calls below even if the
        // battle moves on to another monster.
        const std::shared_ptr<Monster> monster = _battleManager ? _battleManager->curMonster() : nullptr;
        const std::shared_ptr<Zone> zone = user.zoneManager().curZone();
        if (!monster || !zone) return;
        // Ten times the reward of the present monster is paid: one worth 50 brings 500.
        user.addGold(user.getMonsterReward(*monster).multiplyN(10));
        user.completeZone(*zone);
    });
    add("spawn", [this] {
        const int id = wholeArgument(*_console, 0);
        // 0 passes without a row in the table, and so does a missing word, which is read as 0.
        if (id != 0 && !hasRow<MonsterRow>(id)) return _console->print("There is no monster " + std::to_string(id));
        Zone::setTestMonster(id);
    });
    onRecord("levels", levelOwnedHeroes);
    onRecord("upgrades", buyAllUpgrades);
    onRecord("test3", [](Console&, UserData& user) { creditLateGameFactors(user); });
    onRecord("unlockSkill", [](Console& out, UserData& user) { user.unlockSkill(wholeArgument(out, 0)); });
    onRecord("unlockSkills", [](Console&, UserData& user) { unlockAllSkills(user); });
    onRecord("cooldowns", [](Console&, UserData& user) {
        user.skillCooldowns.clear();
        unlockAllSkills(user);
    });
    onRecord("isPrimal", [](Console& out, UserData& user) {
        const int zone = wholeArgument(out, 0);
        out.print(trueOrFalse(user.isPrimalLevel(zone)) + " would reward " +
                  user.getPrimalHeroSoulRewards(zone).toString() + " Tessarins");
    });
    onRecord("purchaseAncient", [this](Console& out, UserData& user) {
        const int id = wholeArgument(out, 0);
        // Stops an unknown id before the record is touched.
        if (!hasRow<AncientRow>(id)) return out.print("There is no ancient " + std::to_string(id));
        user.ancients->purchaseAncient(id);
        // An open cards tab shows the new card, as it does one summoned there.
        if (const Ancient* card = user.ancients->getAncientById(id); card && _uiManager)
            _uiManager->battleUI().mainPanel().summonedAncient(*card);
    });
    onRecord("upgradeAncient",
             [](Console& out, UserData& user) { user.ancients->upgradeAncient(wholeArgument(out, 0)); });
    onRecord("ancients", printAncients);
    onRecord("click", [](Console& out, UserData& user) {
        // Each use turns the switch over, and the state printed is the new one.
        user.instaClickKill = !user.instaClickKill;
        out.print("instaClickKill: " + trueOrFalse(user.instaClickKill));
    });
    onRecord("titanlog", [](Console&, UserData& user) {
        for (int titan = FIRST_LOGGED_TITAN; titan <= LAST_LOGGED_TITAN; ++titan)
            user.setDefeatedTitan(titan, TITAN_LOG_COUNT);
    });
    onRecord("t5",
             [](Console&, UserData& user) { user.persistentVars->setVariable("didShowTranscendenceNews", false); });

    // Time. Booked time would replace a titan fight's arena under it, so a running fight ends first.
    onRecord("time", printTime);
    onRecord("skipTime", [this](Console& out, UserData& user) {
        const double seconds = numberArgument(out, 0);
        // The negated comparison catches NaN from a missing word. Infinity would pass it, so it
        // has a test of its own.
        if (!(seconds >= 0) || !std::isfinite(seconds))
            return out.print("skipTime needs a number of seconds, 0 or more, as in: skipTime 3600");
        out.print("Skipping " + numberToText(seconds) + " seconds.");
        if (_battleManager) _battleManager->endTitanFight();
        // The lapse is booked in hours and the clock moved in milliseconds: "skipTime 3600" books
        // 1 hour and moves the clock by 3,600,000.
        user.doTimeLapse(seconds / HOUR_SECONDS, true);
        ServerTimeKeeper::instance().wait(seconds * 1000);
        // Follows the move of the clock. The offline progress of a return is counted from the
        // previous login time, so a time left behind would book the skipped span a second time.
        user.updatePrevLoginTime();
    });
    onRecord("doWait", [this](Console&, UserData& user) {
        if (_battleManager) _battleManager->endTitanFight();
        user.doTimeLapse();
    });

    // Clan and cloud; the cloud save is there once the battle runs.
    onRecord("guild", [this](Console& out, UserData& user) { testGuild(out, user, _battleManager.get()); });
    add("clouds", [this] {
        if (_isRunning) CloudManager::instance().save(true);
    });
    add("cloudl", [this] {
        if (_isRunning) CloudManager::instance().loadAndCheck();
    });

    // Checks and listings
    onRecord("achievements", printAchievements);
    onRecord("checka", [](Console& out, UserData& user) {
        out.print(trueOrFalse(user.isAchievementRewardAvailable(wholeArgument(out, 0))));
    });
    onRecord("test", [](Console& out, UserData& user) {
        out.print("bonus item zone: " + std::to_string(user.items->getBonusItemZone()));
    });
    add("lang", [this] { _console->print("current language: " + LanguageManager::currentLanguage()); });
    add("locale", [this] { printLocale(*_console); });
    add("fonts", [this] { printFonts(*_console); });
    add("t7", [this] { _console->print(trueOrFalse(HolidayChecker::isHalloween())); });

    // Service tests
    add("t1", [this] {
        // A second t1 replaces the earlier ad, and t2 shows the latest one.
        _testTJAd = std::make_unique<TapJoyAd>(TapJoyAd::VIDEO_REWARD);
        _testTJAd->requestContent();
    });
    add("t2", [this] {
        // Needs t1 first, which creates the ad and requests its content.
        if (_testTJAd) _testTJAd->showContent();
    });
    add("t3", [this] { initTapJoy(); });
    add("flurry", [] { FlurryManager::instance().logEvent("testAndroid", Json{{"id", 1}}); });
    add("adjust", [] { AdjustManager::instance().trackEvent("test1"); });
    add("upsight", [] {
        UpsightManager::instance().recordAnalyticsEventWithName("test", Json{{"type", "console-test-eve"}});
    });
    add("rate", [] { SkarvinRater::instance().onYesClick(); });
    add("notify", [] {
        LocalNotificationsManager::instance().sendNotification(
            {.id = 123, .tickerText = "Come back!", .title = "Title!", .body = "Body Body", .delay = 5});
    });
    add("fb", [] {
        const Settings::Social& social = appSettings().social;
        FacebookManager::instance().openAppInvite(social.consoleInviteLink, social.consoleInvitePicture);
    });

    // Developer tests
    add("t", [this] { copyAndPrint(*_console, monsterSheetDeclarations()); });
    add("tAll", [this] {
        // One run is 131 monsters of four lines, 524 lines, so the 25 runs come to 13,100. Every
        // run also sets the clipboard again, with the same text.
        for (int run = 0; run < SHEET_TEXT_RUNS; ++run)
            copyAndPrint(*_console, monsterSheetDeclarations());
        // Four rows of signs mark where the long output ends.
        for (int line = 0; line < 4; ++line)
            _console->print(std::string(55, '='));
        _console->print(SCRATCH_TEXT);
    });
    add("printScratchText", [this] { _console->print(SCRATCH_TEXT); });
    add("t4", [this] { copyAndPrint(*_console, monsterAssetList()); });
    add("testProb", [this] { testCollection(*_console); });
    add("dispose", [] { BoneFactory::instance().purge(); });
    add("ui", [this] {
        // The managers are tested before they are asked anything, from left to right, so the
        // command can be typed at any stage of start-up.
        if (!_uiManager || !_battleManager || !_battleManager->isSetUp() || !_uiManager->hasGpuUI()) return;
        // Puts up the titan screens by hand, without starting a fight: the classic screen goes,
        // then the panel, the GPU screen, the world and the floaters are switched on one by one.
        _uiManager->battleUI().hideClassicUI();
        _uiManager->battleUI().mainPanel().showTitanUI();
        _uiManager->gpuUI().showTitanMode();
        _battleManager->world()->setVisible(true);
        _battleManager->gpuEffects().showFloaters(true);
    });
    // The mercenaries panel, through its tab so that its close button closes it again.
    add("merc", [this] {
        if (!_uiManager || !_battleManager || !_battleManager->isSetUp()) return;
        MainPanel& tabs = _uiManager->battleUI().mainPanel();
        // If the tab is already open, it is left as it is and not selected again.
        if (tabs.currentTab() != Tab::Mercenaries) tabs.selectTab(Tab::Mercenaries);
    });
}

// Both timers count from this call and neither waits for the other: the request goes out at 351 ms
// and the show at 5500 ms, which leaves 5149 ms for a video to load.
void SkarvinMain::testFyber() {
    _testFyberRequest =
        Runtime::current().after(TEST_VIDEO_REQUEST_MS, [] { FyberSDKManager::instance().requestRewardedVideoAds(); });
    _testFyberShow =
        Runtime::current().after(TEST_VIDEO_SHOW_MS, [] { FyberSDKManager::instance().showRewardedVideoAd(); });
}

}  // namespace ostrevan
