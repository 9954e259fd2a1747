/*
 * Holds the properties that must be true for any input, and the small game they run on. Game keeps
 * one runtime, one folder and the static tables for the whole process, and start() loads a player
 * from the folder. The checks feed bytes in as a save slot, an imported text, markup or a server
 * reply, then compare the outcome with what the rules promise. A broken promise is thrown as
 * Broken, while input that is merely refused is let pass. Errors inside events are collected on
 * the side, so the checks that use the game end with expectNoErrors().
 */
#include "FuzzChecks.h"

#include "core/time/ServerTimeKeeper.h"
#include "core/user/CurrentUser.h"
#include "core/utils/HolidayChecker.h"
#include "gamelib/clans/GuildManager.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/save/SaveManager.h"
#include "models/save/SaveText.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/io/Digests.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/text/Markup.h"
#include "platform/scene/text/Utf8.h"
#include "support/models/SampleRecords.h"
#include "support/models/SmallTables.h"
#include "support/runtime/TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace ostrevan::fuzz {
namespace {

namespace fs = std::filesystem;

// The checks write and read the slot themselves, so this must be the name SaveManager uses.
constexpr std::string_view SLOT_FILE = "OstrevanSO.json";

/// Answers every request with the same reply at the loop's next turn.
class CannedHttp final : public HttpTransport {
public:
    // Copied when poll() makes the replies, not when a request is sent, so it has to be set before
    // the loop turns.
    std::string body;

    ScheduledCall send(const HttpRequest&, Callback onReply) override {
        return ScheduledCall(_pending.emplace_back(std::make_shared<Exchange>(std::move(onReply))));
    }
    std::vector<std::function<void()>> poll() override {
        std::vector<std::function<void()>> deliveries;
        // The list is emptied before a delivery can run, so a request sent from a reply's handler
        // waits for the next turn. Each delivery holds its own share of the exchange and its own
        // copy of the body.
        for (auto& exchange : std::exchange(_pending, {}))
            deliveries.emplace_back(
                [exchange, reply = HttpReply{.ok = true, .body = body}] { exchange->deliver(reply); });
        return deliveries;
    }
    // Turns false once poll() has taken the batch, so settle() relies on the runtime running those
    // deliveries in the same turn.
    bool isBusy() const override { return !_pending.empty(); }
    // Replies are ready at once, so there is nothing to wait for.
    void wait(int) override {}

private:
    std::vector<std::shared_ptr<Exchange>> _pending;
};

/// One game at a time on a data folder that lasts as long as the process.
class Game {
public:
    /// Empties the folder unless asked not to, and loads the player from it as at start-up. The runtime and the
    /// tables stay from one start to the next, for reading the tables is most of the work of starting.
    UserData& start(bool keepFolder = false) {
        if (!keepFolder) clear();
        if (!_runtime) {
            // The clock is a manual one and the seed is fixed, so neither the time of day nor a
            // random seed enters into a check.
            _runtime = std::make_unique<Runtime>(Runtime::Options{
                .device = Device::Android, .dataDir = _folder.path(), .clock = _clock, .http = _http, .seed = 7});
            _onError = _runtime->errorRaised.connect([this](const std::string& error) { _errors.push_back(error); });
            HolidayChecker::setEnabled(false);
            ServerTimeKeeper::synchronize(nullptr, "", 0, true);
            StaticData::instance().fromJson(smallTables());
            StaticDataWrapper::setInstance(StaticDataWrapper());
        }
        _onReset = {};  // before the record that it listens to goes
        try {
            SaveManager::loadData();
        } catch (const std::exception& error) {
            // No save, however damaged, may make loading throw, so here any exception counts as a
            // broken promise.
            throw Broken(std::string("Loading threw: ") + error.what());
        }
        // The reference is good until the next start(), which loads another record in its place.
        UserData& user = *SaveManager::userData();
        CurrentUser::setInstance(user);
        user.settleAfterReset();
        // A reset leaves the record needing the same settling as a fresh load, so it is repeated
        // after each one. The handler refers to this record, which is why it is dropped before the
        // next load.
        _onReset = user.resetGame.connect([&user] { user.settleAfterReset(); });
        return user;
    }

    /// Empties the folder and forgets the errors so far.
    void clear() {
        for (const auto& entry : fs::directory_iterator(_folder.path()))
            fs::remove_all(entry.path());
        // Errors go with the folder: a start that keeps the folder keeps them too, so one
        // expectNoErrors() can answer for several loads.
        _errors.clear();
    }

    /// Runs the loop until every request has had its reply.
    void settle() {
        // A reply may lead to another request, so one turn may not be enough. The limit ends a
        // chain that would go on for ever, after 101 turns.
        for (int turns = 0; _http->isBusy(); ++turns) {
            if (turns > 100) throw Broken("Requests never end");
            _runtime->poll();
        }
    }

    /// Throws when an exception ended an event.
    void expectNoErrors() const {
        if (!_errors.empty()) throw Broken("An event ended in an error: " + _errors.front());
    }

    std::string slotPath() const { return _folder / SLOT_FILE; }
    const TempDir& folder() const { return _folder; }
    CannedHttp& http() { return *_http; }

private:
    // Declared before the runtime that works in it, so it is destroyed after it. The connections
    // come later than the runtime and are gone first.
    TempDir _folder;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::shared_ptr<CannedHttp> _http = std::make_shared<CannedHttp>();
    std::unique_ptr<Runtime> _runtime;
    Connection _onError;
    Connection _onReset;
    std::vector<std::string> _errors;
};

// The runtime, the player and the tables are reached through shared instances, so the checks use
// this one game instead of making their own.
Game& game() {
    static Game game;
    return game;
}

void expect(bool holds, std::string_view what) {
    if (!holds) throw Broken(std::string(what));
}

/// What the first minutes of play ask of a record, kept cheap, and an ascension, which reads all of it.
void playALittle(UserData& user) {
    user.attributes().recalculate();
    user.getClickDamage();
    const auto monster = user.getHighestZone()->getNewMonster();
    // One click is dealt and the kill is booked whether or not it was enough, which keeps the cost
    // the same for any record.
    monster->takeDamage(user.getClickDamage());
    user.addGold(user.getMonsterReward(*monster));
    user.killMonster(*monster);
    SaveManager::reset(true);
}

/// Throws, naming the first few differences, unless the two records' texts are the same.
void expectSameRecord(const std::string& found, const std::string& wanted, std::string_view what) {
    if (found == wanted) return;
    // The patch leads from the wanted record to the found one, so the values it shows are the
    // found ones. It may be empty when the texts differ only in form, and that is still reported.
    const Json patch = Json::diff(parseJson(wanted), parseJson(found));
    std::string differences;
    for (std::size_t index = 0; index < patch.size() && index < 4; ++index)
        differences += " " + patch[index].dump();
    throw Broken(std::string(what) + ":" + differences);
}

// Reads the record out of the slot on disk. Each layer is tested on its own, so a failure says
// whether the file or its shape was wrong.
std::string savedText(const std::string& slotPath) {
    const auto file = readFile(slotPath);
    expect(file.has_value(), "The save wrote no slot");
    const Json slot = parseJson(*file);
    expect(slot.is_object() && slot.contains("json") && slot["json"].is_string(), "The slot holds no record");
    return slot["json"].get<std::string>();
}

}  // namespace

// Plays the shared game to its middle and returns the raw bytes of the slot it saved. The folder
// is emptied first, and any record from an earlier start is replaced.
std::string middleGameSlot() {
    Game& run = game();
    UserData& user = run.start();
    makeMiddleGame(user);
    expect(SaveManager::save(), "The save failed");
    return readFile(run.slotPath()).value();
}

void checkSaveSlot(std::string_view bytes) {
    Game& run = game();
    run.clear();
    // Written after clear() and before start(true); a plain start() would empty the folder and
    // load a new player instead.
    run.folder().write(SLOT_FILE, bytes);

    // Has to exist before the load, whose messages it is there to catch.
    const LogCapture log;
    UserData& user = run.start(true);
    const bool toldOfDamage = log.contains("the save cannot be read");
    const std::string aside = run.slotPath() + ".unreadable-1";
    // Loading may end in two ways. Either the slot stays in place byte for byte with nothing
    // reported, or it is moved aside whole and the player is told; a mixture of the two fails.
    if (fileExists(run.slotPath())) {
        expect(readFile(run.slotPath()) == std::string(bytes), "Loading changed the slot");
        expect(!fileExists(aside), "A readable slot was moved aside");
        expect(!toldOfDamage, "A readable slot was reported as damaged");
    } else {
        expect(readFile(aside) == std::string(bytes), "An unreadable slot was not kept whole");
        expect(toldOfDamage && !SaveManager::loadNotice().empty(), "The damaged save went unmentioned");
    }
    try {
        playALittle(user);
    } catch (const GameError&) {
        // the rules may refuse a move; they must not crash on it
    }
    // The first save may still change a little on loading: a number that was unset is written as null, and read
    // back as 0. After that a record must stay as it is.
    expect(SaveManager::save(), "The save failed");
    run.start(true);
    expect(SaveManager::save(), "The save failed");
    // This is the text of the second save, made from a record that had already been saved and
    // loaded once. The next load must reproduce it exactly.
    const std::string saved = savedText(run.slotPath());
    UserData& again = run.start(true);
    expectSameRecord(again.toJson(), saved, "A saved record loads to another state");
    // Covers all three loads and the play between them, since start(true) does not clear the
    // errors.
    run.expectNoErrors();
}

void checkSaveText(std::string_view bytes) {
    Game& run = game();
    UserData& user = run.start();
    // Makes the record differ from a new one, so a failed import that left a blank player behind
    // would be noticed.
    user.addGold(1234);
    const std::string before = user.toJson();

    // substr(1) throws on an empty view, so empty input is passed on as it is.
    const std::string_view rest = bytes.empty() ? bytes : bytes.substr(1);
    std::string text;
    // The remainder gives every first byte a form: 5 leaves 2 and is sealed as Base64. The cast
    // matters for bytes from 0x80 up, which could otherwise be negative; 0xFF is 255 and leaves 0.
    switch (bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front()) % 3) {
    case 0: text = rest; break;
    // Sealing the bytes here gives them the outer format, so that the import gets to the content
    // beneath it.
    case 1: text = SaveText::toAntiCheatFormat(rest); break;
    default: text = SaveText::toAntiCheatFormat(base64Encode(rest)); break;
    }
    try {
        SaveText::importRecord(user, text);
    } catch (const std::exception&) {
        // An import either succeeds or changes nothing: after a throw the record must read just as
        // it did before, gold included.
        expectSameRecord(user.toJson(), before, "A failed import changed the record");
        run.expectNoErrors();
        return;
    }
    const std::string exported = SaveText::exportRecord(user);
    // Taken after the import and the export, so that importing the exported text is the one step
    // left that could change it.
    const std::string state = user.toJson();
    try {
        SaveText::importRecord(user, exported);
    } catch (const std::exception& error) {
        throw Broken(std::string("An exported record cannot be imported: ") + error.what());
    }
    expectSameRecord(user.toJson(), state, "An exported record imports to another state");
    run.expectNoErrors();
}

void checkMarkup(std::string_view bytes) {
    const StyledText styled = parseMarkup(bytes);
    expect(displayableText(styled.plain) == styled.plain, "The text read is not displayable");
    expect(styled.plain.empty() == styled.spans.empty(), "Text without spans, or spans without text");
    std::size_t begin = 0;
    // A span stores just its end and begins where the one before it ended. Ends of 3 and 7
    // therefore mean 0 to 3 and 3 to 7, and ends that rise up to the text's length leave no gap
    // and no overlap.
    for (const TextSpan& span : styled.spans) {
        expect(span.end > begin, "An empty or backward span");
        // In UTF-8 the later bytes of a character have 10 as their top bits. A span ending between
        // the bytes C3 and A9 would meet A9, and A9 & C0 is 80, so it is refused.
        expect(span.end == styled.plain.size() || (static_cast<unsigned char>(styled.plain[span.end]) & 0xC0) != 0x80,
               "A span ends inside a character");
        // Compares addresses, not values: styleAt() must find this very span, even if its
        // neighbour looks the same.
        expect(&styled.styleAt(span.end - 1) == &span.style, "A span's last byte has another style");
        begin = span.end;
    }
    expect(begin == styled.plain.size(), "The spans do not reach the end of the text");

    // Escaping must undo whatever the parser would read as markup, so both ways have to give equal
    // text and equal spans.
    const StyledText escaped = parseMarkup(escapeMarkup(bytes));
    expect(escaped == literalText(bytes), "Escaped text does not read back as itself");
}

void checkClanReply(std::string_view bytes) {
    Game& run = game();
    UserData& user = run.start();
    // The same bytes answer all requests of this check, the two updates below included.
    run.http().body = bytes;
    GuildManager clans(user);

    int heard = 0;
    GuildInfoResult result;
    // The handler writes to locals by reference, so settle() has to deliver the reply while they
    // still exist.
    clans.loadGuildInfo([&](const GuildInfoResult& answer) {
        ++heard;
        result = answer;
    });
    run.settle();
    expect(heard == 1, "The guild info was not heard exactly once");
    // The same bytes are parsed once more apart from the manager, as the measure for what it
    // cached.
    const GuildInfoPtr parsed = GuildInfo::parse(bytes);
    expect((clans.getGuildInfo() != nullptr) == (parsed != nullptr), "What is cached is not what was read");
    expect(result.success ? result.info && result.error.empty() : !result.info && result.error == "UNKNOWN_ERROR",
           "The guild info result contradicts itself");

    const int total = clans.getTotalMembersAndRequestsCount();
    const auto [average, count] = clans.getGuildAverageAndMemberCount();
    if (parsed && parsed->guild) {
        expect(total >= 0 && total <= static_cast<int>(parsed->guild->memberUids.size()), "Counted beyond the uids");
        expect(count <= total && count == static_cast<double>(parsed->members().size()), "Members miscounted");
        // Zones can be as large as 1e308, where a plain sum of two overflows to infinity, so a
        // finite average is not a matter of course.
        expect(std::isfinite(average), "The average zone is no number");
        expect(parsed->members().size() + parsed->requesters().size() == static_cast<std::size_t>(total),
               "Members and requesters are not the total");
        user.uniqueId = parsed->guild->guildMasterUid;  // so that the rank update goes out
    }
    if (clans.membersInGuild())
        for (const auto& [uid, entry] : *clans.membersInGuild())
            expect(uid == entry.uid, "A member is filed under another uid");

    int replies = 0;
    clans.updatePlayer([&](const Json& reply) {
        // Counted before the test below, so a throw there does not upset the number of replies as
        // well.
        ++replies;
        expect(reply.is_null() || reply.is_object(), "The player update handed on what is no object");
    });
    clans.updateGuildRank([&](const Json&) { ++replies; });
    // Asked before settle(), as the replies arriving there might change the cached guild.
    const bool rankSent = clans.getGuildInfo() && clans.getGuildInfo()->isMaster(user.uniqueId);
    run.settle();
    // The player update is heard in any case; the rank update is heard only when the player is the
    // guild's master, which makes two.
    expect(replies == (rankSent ? 2 : 1), "An update was not heard exactly once");
    clans.getAuthParams();

    const Json damages = parseJsonOrNull(bytes);
    // The first key serves as a player with an entry in the table; without one, "a" stands for a
    // player who has none.
    const std::string uid = damages.is_object() && !damages.empty() ? damages.begin().key() : "a";
    // The third level follows the input's length and ranges from 0 to 1199, so empty input tries
    // level 0.
    for (const int level : {1, 11, static_cast<int>(bytes.size() % 1200)}) {
        const double left = GuildManager::getTitanHealthRemaining(level, damages);
        const double share = GuildManager::getPercentDamageDone(uid, level, damages);
        expect(!std::isnan(left), "The titan's life is no number");
        // A share that is not a number fails here too, since it compares false with both limits.
        // For the life left, just that case is ruled out.
        expect(share >= 0 && share <= 1, "A share of the damage outside 0 to 1");
    }
    clans.reset();
    expect(clans.getTotalMembersAndRequestsCount() == 0, "A reset kept the guild");
    run.expectNoErrors();
}

}  // namespace ostrevan::fuzz
