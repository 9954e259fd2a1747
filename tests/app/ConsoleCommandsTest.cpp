#include "app/SkarvinMain.h"
#include "core/config/Settings.h"
#include "core/numbers/BigNumber.h"
#include "core/time/Meters.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/native/AdNetworks.h"
#include "platform/native/SocialNetwork.h"
#include "platform/scene/Stage.h"
#include "platform/scene/input/Events.h"
#include "support/game/Play.h"

#include <gmock/gmock.h>

#include <cctype>

namespace ostrevan {

using testing::HasSubstr;
using testing::Not;

namespace {

/// The game with a console already set up, typed into line by line.
class ConsoleCommands : public Play {
protected:
    // Launches before each test body, so the bodies can use the player and the console at once.
    void SetUp() override { launch(); }

    Console& console() { return game().console(); }
    /// What the line printed, its echo included.
    std::string run(const std::string& line) {
        // Drops what earlier lines and the launch printed, so the result belongs to this line
        // alone.
        console().clearOutput();
        console().processInput(line);
        return console().outputText();
    }
    // The whole record as text, so that comparing two of them catches a change in any field it
    // writes out.
    std::string record() { return user().toJson(); }

    /// With every tap a kill, until a new monster stands there.
    std::shared_ptr<Monster> killForNextMonster() {
        // Stays on after the call; later taps in the same test kill at once too.
        user().instaClickKill = true;
        // Holding the old monster keeps its address from being used again, so the comparison below
        // cannot mistake a new monster for it.
        const std::shared_ptr<Monster> before = battle().curMonster();
        tapMonster();
        waitUntil([&] { return battle().curMonster() != before && battle().curMonster()->isAlive(); }, 10);
        return battle().curMonster();
    }
};

/// On a desktop the console has a key of its own.
class DesktopConsole : public testing::Test, public PlayedGame {
public:
    // Only chooses the device. There is no `SetUp` here, so each test calls `launch` itself.
    DesktopConsole() : PlayedGame(Device::Desktop) {}

    Console& console() { return game().console(); }
};

}  // namespace

TEST_F(ConsoleCommands, TheMeasuresOfTheStartUpArePrintedOnIt) {
    // Must be read before the first `run`, which would clear what the launch printed.
    EXPECT_THAT(console().outputText(), HasSubstr("[Stopwatch] loadAssets : "));
    console().clearOutput();
    StopWatch::start("probe");
    // The second argument asks for the quiet stop.
    StopWatch::stop("probe", false);
    EXPECT_EQ(console().outputText(), "") << "a quiet stop goes to the log alone";
}

TEST_F(DesktopConsole, TheKeyOpensItAndEnterRunsTheTypedLine) {
    launch();
    // The console starts hidden, and this key has to bring it up before any text can reach it.
    pressKey(Key::BACKQUOTE);
    ASSERT_TRUE(game().console().visible());

    typeText("add gold 1e50");
    pressKey(Key::ENTER);
    EXPECT_EQ(user().gold.toString(), BigNumber(1e50).toString());
    // The reply writes the number as 1e+50, so the echo of the typed line, with its 1e50, cannot
    // satisfy this check.
    EXPECT_THAT(game().console().outputText(), HasSubstr("Added 1e+50 gold"));

    typeText("hide");
    pressKey(Key::ENTER);
    EXPECT_FALSE(game().console().visible());
}

TEST_F(DesktopConsole, TheOpeningKeysOwnCharacterNeverLandsInTheLine) {
    launch();
    // A key that types, as the window hands it on: down, its text, and up only after the next key is down.
    const auto strike = [this](int keyCode, const std::string& text) {
        // The key and its text arrive in separate dispatches, as two events, and the text may come
        // when the console is already open.
        runtime().dispatch([&] { stage().keyDown(keyCode); });
        if (!text.empty()) runtime().dispatch([&] { stage().textInput(text); });
    };
    // The console's key types another character on another keyboard, or none at all (a dead key).
    for (const char* typed : {"`", "^", "\u00B2", ""}) {
        SCOPED_TRACE(typed);
        // The character of this key follows the press that opens the console, which is the moment
        // when it could slip into the line.
        strike(Key::BACKQUOTE, typed);
        for (const char letter : std::string("save"))  // fast: no time passes between the keys
            strike(std::toupper(letter), std::string(1, letter));
        ASSERT_TRUE(game().console().visible());
        // Leaves only what Enter prints for the checks below.
        console().clearOutput();
        pressKey(Key::ENTER);
        // The echo shows the line as the console took it. A leaked character would stand between
        // the arrow and the word.
        EXPECT_THAT(console().outputText(), HasSubstr("--> save\n"));
        EXPECT_THAT(console().outputText(), Not(HasSubstr("Command Not Found")));
        // The same key closes the console, so the next character again starts from a hidden one.
        strike(Key::BACKQUOTE, typed);
        ASSERT_FALSE(game().console().visible());
    }
}

TEST_F(ConsoleCommands, AddChangesOneResourceOrExplainsItself) {
    struct Case {
        const char* line;
        const char* printed;
        std::function<bool(UserData&)> holds;  ///< none: the record stays as it was
    };
    // Amounts beyond the range of a double, such as 1e400, are good for gold, which is a
    // `BigNumber`, but are refused for the plain counts. Gold then prints as Infinity while the
    // record keeps 1e400.
    for (const Case& c : std::initializer_list<Case>{
             {"add gold 0", "Added 0 gold", [](UserData& u) { return u.gold.eqN(0); }},
             {"add gold -200", "Added -200 gold", [](UserData& u) { return u.gold.eqN(300); }},
             {"add ruby 7", "Added 7 ruby", [](UserData& u) { return u.rubies == 7; }},
             {"add salvage 3", "Added 3 salvage", [](UserData& u) { return u.items->salvagePoints == 3; }},
             {"add titanDamage 5", "Added 5 titanDamage", [](UserData& u) { return u.titanDamage.eqN(5); }},
             {"add", "Adds stuff. Changes will not be saved to the server. Example:\n\nadd gold` 2"},
             {"add gems 5", "add gold` 2"},
             {"add gold lots", "is no amount"},
             {"add gold Infinity", "is no amount"},
             {"add ruby 1e400", "is no amount"},  // too large for a plain count
             {"add salvage 1e400", "is no amount"},
             {"add titanDamage -1e400", "is no amount"},
             {"add gold 1e400", "Added Infinity gold", [](UserData& u) { return u.gold.toString() == "1e400"; }},
             {"add soul -5", "Not enough Hero Souls"},
             // No currency goes below zero.
             {"add ruby -100", "Not enough ruby"},
             {"add gold -501", "Not enough gold"},
             {"add gold -1e400", "Not enough gold"},
             {"add salvage -4", "Not enough salvage"},
         }) {
        // Every case starts from the same stock, so their order does not matter. With 500 gold,
        // taking 200 leaves 300, and 501 is the smallest whole amount that is too much.
        user().gold = BigNumber(500);
        user().rubies = 0;
        user().items->salvagePoints = 0;
        user().titanDamage = BigNumber(0);
        user().heroSouls = BigNumber(0);
        // Taken after the stock is set, so that a difference can come only from the command.
        const std::string before = record();
        const std::string printed = run(c.line);
        EXPECT_THAT(printed, HasSubstr(c.printed)) << c.line;
        // A case without a check of its own must leave the whole record as it was.
        if (c.holds)
            EXPECT_TRUE(c.holds(user())) << c.line;
        else
            EXPECT_EQ(record(), before) << c.line;
    }
    // An error of the rules ends only that line.
    EXPECT_THAT(run("upgradeAncient 5"), HasSubstr("We don't have Ancient '5'"));
    // Shows that the console still answers after the error above.
    EXPECT_THAT(run("uid"), HasSubstr(user().getUniqueId()));
}

// A taking that is too large is refused whole: it neither stops at zero nor leaves a debt.
TEST_F(ConsoleCommands, VoskitesThatATakingWouldOverdrawStayThroughAReload) {
    user().rubies = 40;
    // Would come to 40 - 100 = -60.
    run("add ruby -100");
    // Reads the amount back from the saved game instead of from memory.
    restart();
    EXPECT_EQ(user().rubies, 40);
    // The limit itself is allowed: 40 - 40 = 0.
    run("add ruby -40");
    EXPECT_EQ(user().rubies, 0);
}

TEST_F(ConsoleCommands, ABadZoneTimeMonsterOrAncientChangesNothing) {
    user().heroSouls = BigNumber(1e6);  // an ancient that existed could be bought
    for (const char* line : {"goto", "goto north", "goto -3", "goto 0", "skipTime", "skipTime soon", "skipTime -60",
                             "skipTime 1e400", "spawn 500", "spawn -2", "purchaseAncient 999"}) {
        // Taken anew for each line, so a failure names the command that made the change.
        const std::string before = record();
        const double clock = serverTime();
        const std::string printed = run(line);
        EXPECT_EQ(record(), before) << line;
        // Compared exactly, since a refused `skipTime` may not move the clock at all.
        EXPECT_EQ(serverTime(), clock) << line;
        EXPECT_THAT(printed, Not(HasSubstr("Error"))) << line;
        // The echo and the blank line after it make two line breaks, so a third proves that the
        // command explained itself.
        EXPECT_GT(std::ranges::count(printed, '\n'), 2) << line << " printed nothing of its own";
    }
    // The battle goes on in the zone that it was in, with the monsters of that zone.
    const std::shared_ptr<Monster> next = killForNextMonster();
    // The refused `goto` lines left the battle in the first zone.
    EXPECT_EQ(next->level, 1);
    // The refused `spawn 500` was not kept for the next monster either.
    EXPECT_NE(next->id, 500);
}

TEST_F(ConsoleCommands, UnlockAndGotoSetTheFinishedZonesEvenLower) {
    // Starts high, so that the commands below have to lower the marks and not just raise them.
    user().highestFinishedZone = 200;
    user().highestFinishedZonePersist = 200;
    run("unlock 5");
    EXPECT_EQ(user().highestFinishedZone, 5);
    EXPECT_EQ(user().highestFinishedZonePersist, 5);

    run("goto 120");
    EXPECT_EQ(user().highestFinishedZone, 120);
    EXPECT_EQ(user().highestFinishedZonePersist, 120);
    // `goto` moves the player as well, and the next monster has the level of that zone.
    EXPECT_EQ(user().zoneManager().curZone()->height, 120);
    EXPECT_EQ(killForNextMonster()->level, 120);

    // Without a number the command takes 300.
    run("unlock");
    EXPECT_EQ(user().highestFinishedZonePersist, 300);
}

TEST_F(ConsoleCommands, SpawnForcesEveryNewMonsterUntilZero) {
    run("spawn 120");
    EXPECT_EQ(killForNextMonster()->id, 120);
    // The second kill tells a lasting choice from one that holds for a single monster.
    EXPECT_EQ(killForNextMonster()->id, 120);
    run("spawn 0");
    // The new monster must differ from the forced one and lie below the titans, as one that an
    // ordinary zone picks.
    const int zoneMonster = killForNextMonster()->id;
    EXPECT_NE(zoneMonster, 120);
    EXPECT_LT(zoneMonster, Monster::FIRST_TITAN_ID);
}

TEST_F(ConsoleCommands, SkipTimeBooksTheTimeAndMovesTheClock) {
    const double before = serverTime();
    EXPECT_THAT(run("skipTime 3600"), HasSubstr("Skipping 3600 seconds."));
    // The command takes seconds and the clock counts milliseconds: 3600 * 1000 = 3'600'000.
    EXPECT_EQ(serverTime(), before + 3'600'000);
    // The login mark moves along with the clock.
    EXPECT_EQ(user().prevLoginTimestamp, serverTime());
    // The skipped hour brings kills, so it is played out in the record and not only added to the
    // clock.
    EXPECT_GT(user().totalKills, 0);
}

TEST_F(ConsoleCommands, BookedTimeEndsARunningTitanFightFirst) {
    const int zoneBefore = user().zoneManager().curZone()->height;
    // Counts the calls of the end handler over both commands.
    int ends = 0;
    const Connection fight = battle().startTitanFight(TitanFight(1), [&](bool, const TitanFight&) { ++ends; });
    // Lets the fight get under way; the check below makes sure that there is one to end.
    stepFrames(5);
    ASSERT_TRUE(battle().titanFight());
    // The first command ends the fight and the second finds none, so the handler has run once in
    // all.
    for (const char* line : {"skipTime 600", "doWait"}) {
        run(line);
        EXPECT_FALSE(battle().titanFight()) << line;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(user().zoneManager().curZone()->isTitanZone);
    // Ending the fight puts the player back in an ordinary zone, no lower than the one before it.
    EXPECT_GE(user().zoneManager().curZone()->height, zoneBefore);
}

TEST_F(ConsoleCommands, JsonWalksTheRecordAndNeverShowsThePassword) {
    const std::string password = user().getPasswordHash();

    // The star asks for the names of the fields instead of their values.
    const std::string fields = run("json heroCollection *");
    EXPECT_THAT(fields, HasSubstr("Fields in heroCollection:\n"));
    EXPECT_THAT(fields, HasSubstr("\nheroes\n"));

    // A name that does not exist is reported and the whole record follows, on the console and on
    // the clipboard. Both copies must leave the password out.
    const std::string whole = run("json nothing");
    EXPECT_THAT(whole, HasSubstr("'userData' does not have property 'nothing'"));
    EXPECT_THAT(whole, HasSubstr("\"highestFinishedZonePersist\": 0"));
    EXPECT_THAT(whole, Not(HasSubstr(password)));
    EXPECT_THAT(Stage::instance().clipboardText(), HasSubstr("\"heroCollection\""));
    EXPECT_THAT(Stage::instance().clipboardText(), Not(HasSubstr(password)));

    // Asking for the field by name gives the echo and nothing more. The exact comparison would
    // catch even a hint of the value.
    EXPECT_EQ(run("json passwordHash"), "--> json passwordHash\n\n");
    // The field's name typed as a command must not show it either.
    EXPECT_THAT(run("passwordHash"), Not(HasSubstr(password)));
}

TEST_F(ConsoleCommands, TheClanSubCommandsAskTheClanService) {
    for (const auto& [line, service] :
         {std::pair{"guild updateInfo", "/clans/getGuildInfo.php"}, {"guild -m updatep", "/clans/updatePlayer.php"}}) {
        // The count before the command makes sure that the last request is a new one, not one left
        // from the launch or the case before.
        const std::size_t before = http().requests.size();
        run(line);
        // The request is looked for only after some frames have run.
        stepFrames();
        ASSERT_GT(http().requests.size(), before) << line;
        EXPECT_THAT(http().requests.back().url, testing::EndsWith(service)) << line;
    }
}

TEST_F(ConsoleCommands, SwitchingClanCredentialsNeedsBothAndHidesThePassword) {
    const std::string id = user().getUniqueId();
    const std::string password = user().getPasswordHash();
    // No id, an id alone, and an id followed only by spaces: none of them gives both parts, so
    // neither value may change.
    for (const char* line : {"guild -m switchp", "guild -m switchp otherId", "guild -m switchp otherId  "}) {
        run(line);
        EXPECT_EQ(user().uniqueId, id) << line;
        EXPECT_EQ(user().passwordHash, password) << line;
    }

    const std::string printed = run("guild -m switchp otherId s3cretWord");
    EXPECT_EQ(user().uniqueId, "otherId");
    EXPECT_EQ(user().passwordHash, "s3cretWord");
    // The echo hides everything after the subcommand, since the typed line itself holds the
    // password.
    EXPECT_THAT(printed, HasSubstr("--> guild -m switchp ****"));
    // The ids may be shown, the old one too, so that it can be noted down.
    EXPECT_THAT(printed, HasSubstr("old uniqueId: " + id + "\nnew uniqueId: otherId"));
    EXPECT_THAT(printed, Not(HasSubstr("s3cretWord")));
}

TEST_F(ConsoleCommands, RecordCommandsDoWhatTheySay) {
    struct Case {
        const char* line;
        std::function<bool(UserData&)> holds;
    };
    // Sums the gilds of all heroes, so the cases need not know which hero received them.
    const auto totalGilds = [](UserData& u) {
        double gilds = 0;
        for (const auto& [uid, hero] : u.heroCollection->heroes)
            gilds += hero->epicLevel;
        return gilds;
    };
    // The cases run in this order on one game and build on each other: `epic 2` brings the total
    // to 6, `unlock 120` makes three more ready, and `collect` takes them to 6 + 3 = 9. Moving a
    // case can break those after it.
    for (const Case& c : std::initializer_list<Case>{
             {"fix", [](UserData& u) { return u.highestFinishedZonePersist == 101; }},
             {"click", [](UserData& u) { return u.instaClickKill; }},
             {"cooldowns", [](UserData& u) { return u.skillCooldowns.size() == 9 && u.getSkillCooldown(9) == 0; }},
             {"unlockSkill 4", [](UserData& u) { return !u.isSkillLocked(4); }},
             {"titanlog", [](UserData& u) { return u.getDefeatedTitan(116) == 100 && u.getDefeatedTitan(125) == 100; }},
             {"guild setDefeatedTitan 130 7", [](UserData& u) { return u.getDefeatedTitan(130) == 7; }},
             {"epic 2", [&](UserData& u) { return totalGilds(u) == 6; }},
             {"unlock 120", [](UserData& u) { return u.canCollectEpicHero(); }},
             {"collect", [&](UserData& u) { return totalGilds(u) == 9 && !u.canCollectEpicHero(); }},  // 100, 110, 120
             {"silent", [](UserData& u) { return !u.soundsEnabled && !u.musicEnabled; }},
             {"additem 3", [](UserData& u) { return u.items->length() == 3; }},
             {"t5", [](UserData& u) { return u.persistentVars->getVariable("didShowTranscendenceNews") == false; }},
             {"quickAscend", [](UserData& u) { return u.numWorldResets == 1; }},
         }) {
        run(c.line);
        EXPECT_TRUE(c.holds(user())) << c.line;
    }
}

TEST_F(ConsoleCommands, LevelsAndAncientsCharge) {
    Hero& first = user().heroCollection->getById(1);
    first.level = 1;
    // The price of the hundred levels from 1 to 101.
    const BigNumber price = first.getCostUpToLevel(101);
    // Three times the price, so that exactly two prices should be left after one purchase.
    user().gold = price.multiplyN(3);
    run("levels");
    EXPECT_EQ(first.level, 101);
    // Allows a thousandth of the price, because large amounts do not subtract without rounding.
    EXPECT_NEAR(user().gold.numberValue(), price.multiplyN(2).numberValue(), 1e-3 * price.numberValue());
    // The gold left over is not spent on the next hero.
    EXPECT_EQ(user().heroCollection->getById(2).level, 0);

    // As far as the drell goes, and no further.
    user().gold = first.currentCost().multiplyN(1.5);
    // One and a half prices pay for a single level, so the command stops at 102 with the rest
    // unspent.
    EXPECT_THAT(run("levels"), HasSubstr("The drell ran out"));
    EXPECT_EQ(first.level, 102);
    EXPECT_TRUE(user().gold.gteN(0));

    user().heroSouls = BigNumber(1000);
    run("purchaseAncient 5");
    EXPECT_TRUE(user().ancients->has(5));
    // The exact cost is left open; it matters only that something was charged.
    EXPECT_TRUE(user().heroSouls.ltN(1000));
    // A second purchase is refused with a message of its own instead of raising the level.
    EXPECT_THAT(run("purchaseAncient 5"), HasSubstr("Already bought ancient '5'"));
    EXPECT_THAT(run("ancients"), HasSubstr(" level 1"));
}

TEST_F(ConsoleCommands, UpgradesAndLateFactorsSkipWhatTheyShouldNot) {
    user().gold = BigNumber(0);
    // With no gold the command stops at the first price, and may neither give the upgrade away nor
    // go into debt.
    EXPECT_THAT(run("upgrades"), HasSubstr("The drell ran out"));
    EXPECT_FALSE(user().hasUpgrade(1));
    EXPECT_TRUE(user().gold.eqN(0));

    user().gold = BigNumber("1e300");
    run("upgrades");
    EXPECT_TRUE(user().hasUpgrade(1));
    // This one is passed over although gold is left at the end.
    EXPECT_FALSE(user().hasUpgrade(106));
    EXPECT_EQ(user().clickMultiplier, 1);  // bought, but their effects were not run
    EXPECT_TRUE(user().gold.gtN(0));
    // What is owned is not charged again.
    const std::string gold = user().gold.toString();
    // A second run finds nothing to buy. The amount is compared as text, so that even a small
    // charge would show.
    EXPECT_THAT(run("upgrades"), Not(HasSubstr("The drell ran out")));
    EXPECT_EQ(user().gold.toString(), gold);

    // Levels 200, 225 and 250 each give 4; the one at 275 is not reached yet.
    Hero& second = user().heroCollection->getById(2);
    second.level = 260;
    // Starts from 1, so that the result is the product of the factors alone: 4 * 4 * 4 = 64.
    second.damageMultiplier = BigNumber(1);
    run("test3");
    EXPECT_TRUE(second.damageMultiplier.eqN(64)) << second.damageMultiplier.toString();
    // A hero whose level this test did not raise gets no factor.
    EXPECT_TRUE(user().heroCollection->getById(3).damageMultiplier.eqN(1));
}

TEST_F(ConsoleCommands, SaveTextCommandsRoundTrip) {
    const std::string sealed = run("toAntiCheat c2F2ZQ==");
    // Cuts the answer out between the echo and the closing blank line. In "--> cmd\nABC\n\n" the
    // breaks are at 7 and 11, so the cut starts at 8 and takes 11 - 7 - 1 = 3 characters.
    const std::string text = sealed.substr(sealed.find('\n') + 1, sealed.rfind("\n\n") - sealed.find('\n') - 1);
    EXPECT_THAT(run("fromAntiCheat " + text), HasSubstr("\nc2F2ZQ==\n"));
    // One more character in front is enough for the check of the hash to fail.
    EXPECT_THAT(run("fromAntiCheat x" + text), HasSubstr("Hash is bad"));
    // Every second character is dropped.
    EXPECT_THAT(run("unsprinkle a1b2c3"), HasSubstr("\nabc\n"));
}

TEST_F(ConsoleCommands, LocaleIsTakenApart) {
    // Compared as a whole, so the order of the parts counts too. The script is found between
    // language and country, the variant after the country, and the pairs after the at sign.
    EXPECT_EQ(run("locale sr_Latn_RS_ekavsk@currency=RSD"),
              "--> locale sr_Latn_RS_ekavsk@currency=RSD\n"
              "getLanguage sr\ngetVariant ekavsk\ngetScript Latn\ngetKeysAndValues currency=RSD\n\n");
}

TEST_F(ConsoleCommands, EveryCommandIsThereAndRunsOnANewGame) {
    struct Case {
        const char* line;
        const char* printed;  ///< a part of what the command prints itself
    };
    // All lines run on one game, one after another. Each must be known to the console and finish
    // without an error, and those with a text of their own must print it.
    for (const Case& c : std::initializer_list<Case>{
             {"time", "\nHours played(): 0.00\n"},
             {"gold", "\n0\n"},
             {"goldPurchase", ""},
             {"uid", ""},
             {"highestZonePersist", "\n0\n"},
             {"isPrimal 5", "false would reward 0 Tessarins"},
             {"checka 1", "\nfalse\n"},
             {"test", "bonus item zone: "},
             {"lang", "current language: en"},
             {"fonts", "Matiz:vector"},
             {"t7", "\nfalse\n"},
             {"t", "monsterSheets/turnip_tyke.png"},
             {"t4", "\n131 treasure_chest\n"},
             {"tAll", "=======================================================\n"},
             {"printScratchText", ""},
             {"testProb", ""},
             {"achievements", ""},
             {"ancients", ""},
             {"sprinkle abc", ""},
             {"guild getDefeatedTitan 118", "\n0\n"},
             {"guild updateInfo", ""},
             {"guild -m updatep", ""},
             {"collect", ""},
             {"upgrades", ""},
             {"test3", ""},
             {"unlockSkills", ""},
             {"epic", ""},
             {"doWait", ""},
             {"skip", ""},
             {"save", ""},
             {"silent", ""},
             {"stopMusic", ""},
             {"playMusic", ""},
             {"encrypt", ""},
             {"decrypt", ""},
             {"dispose", ""},
             {"ui", ""},
             {"merc", ""},
             {"t1", ""},
             {"t2", ""},
             {"t3", ""},
             {"flurry", ""},
             {"adjust", ""},
             {"upsight", ""},
             {"rate", ""},
             {"notify", ""},
             {"fb", ""},
             {"clouds", ""},
             {"cloudl", ""},
             {"disable", ""},
         }) {
        const std::string printed = run(c.line);
        EXPECT_THAT(printed, Not(HasSubstr("Command Not Found"))) << c.line;
        EXPECT_THAT(printed, Not(HasSubstr("Error"))) << c.line;
        EXPECT_THAT(printed, HasSubstr(c.printed)) << c.line;
        // Lets work that a command left for later frames run before the next line is typed.
        stepFrames();
    }
    EXPECT_THAT(Stage::instance().clipboardText(), HasSubstr("// monster 1\n"));  // the sheet table was copied
}

TEST_F(ConsoleCommands, AResetStartsANewPlayerAndTheBattleGoesOn) {
    // Gives the reset some progress and gold to take away.
    run("goto 50");
    run("add gold 1000");
    run("reset");
    EXPECT_EQ(user().highestFinishedZonePersist, 0);
    EXPECT_TRUE(user().gold.eqN(0));
    // The battle has to follow the new record: a monster of level 50 here would belong to the old
    // player.
    EXPECT_EQ(killForNextMonster()->level, 1);
}

TEST_F(ConsoleCommands, TheInvitationTryUsesAddressesOfItsOwn) {
    // Claims to be supported but opens nothing; it only notes the invitations that it is asked to
    // send.
    struct Invitations : SocialNetwork {
        bool isSupported() const override { return true; }
        void initialiseApp(const std::string&) override {}
        void openSession(const std::vector<std::string>&, bool, bool) override {}
        bool isSessionOpen() const override { return false; }
        bool isMessageDialogSupported() const override { return true; }
        void openMessageDialog(const Share&, Callback) override {}
        void openAppInvite(const std::string& appLink, const std::string& previewImage, Callback) override {
            sent.emplace_back(appLink, previewImage);
        }
        std::vector<std::pair<std::string, std::string>> sent;
    };
    const auto invitations = std::make_shared<Invitations>();
    // The test keeps its own pointer, to read the list after the command.
    installNative<SocialNetwork>(invitations);
    // All four addresses differ, so that a mix-up between the players' pair and the console's
    // would show in the check.
    Settings::Social& social = appSettings().social;
    social.inviteLink = "https://players.example/invite";
    social.invitePicture = "https://players.example/invite.png";
    social.consoleInviteLink = "https://developers.example/invite";
    social.consoleInvitePicture = "https://developers.example/invite.png";

    run("fb");
    using Sent = std::pair<std::string, std::string>;
    // Matches the full list, so a second invitation would fail as well.
    EXPECT_THAT(invitations->sent, testing::ElementsAre(Sent("https://developers.example/invite",
                                                             "https://developers.example/invite.png")));
}

TEST_F(ConsoleCommands, TheVideoTryAsksAMomentLaterAndShowsSecondsAfter) {
    // Counts the calls, so that the test can tell when each one comes and that it comes once.
    struct CountingVideos : CurrencyVideoNetwork {
        void start(const std::string&, const std::string&, const std::string&) override {}
        void enableVerboseLogging() override {}
        void requestVideo() override { ++requests; }
        void showVideo() override { ++shows; }
        int requests = 0;
        int shows = 0;
    };
    const auto videos = std::make_shared<CountingVideos>();
    installNative<CurrencyVideoNetwork>(videos);

    game().testFyber();
    // Just short of the delay. Two more milliseconds bring the request, so it falls after 350 and
    // by 352.
    advance(350);
    EXPECT_EQ(videos->requests, 0);
    advance(2);
    EXPECT_EQ(videos->requests, 1);
    // Now 352 + 5100 = 5452 milliseconds after the call, and still nothing is shown.
    advance(5100);
    EXPECT_EQ(videos->shows, 0);
    // By 5552 the video has been shown, and no second request was made on the way.
    advance(100);
    EXPECT_EQ(videos->requests, 1);
    EXPECT_EQ(videos->shows, 1);
}

}  // namespace ostrevan
