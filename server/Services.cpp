/*
 * Handles what lies outside the guilds: the clock, the version, saved games and single-use codes.
 * Saves and codes are found by the digest of the id or code that the game sends. Where a rule
 * depends on stored rows, the SQL statement tests it and the number of changed rows tells the
 * outcome.
 */
#include "server/Handlers.h"

#include <nlohmann/json.hpp>

namespace ostrevan::server {
namespace {

/// What every game that is not on a phone sends for its player id.
constexpr std::string_view SHARED_PLAYER_ID = "pellun";

// Games that share one id would overwrite each other's saves, so that id is refused for loading
// and saving alike.
std::string saveKeyOf(const Request& request) {
    const std::string& id = request.token("gameCenterId");
    require(id != SHARED_PLAYER_ID, "No save is kept without a player id");
    return digestOf(id);
}

}  // namespace

// In milliseconds, whereas the raid requests send their "timestamp" in seconds.
Json timestamp(const Request& request) {
    return {{"timestamp", request.now}};
}

Json getServerVersion(const Request&) {
    return {{"androidVersion", OSTREVAN_VERSION}, {"iosVersion", OSTREVAN_VERSION}};
}

Json loadMobile(const Request& request) {
    auto row = request.db.query("SELECT save FROM saves WHERE id_digest = ?", saveKeyOf(request));
    require(row.next(), "No save is stored for this player");
    return {{"success", "true"}, {"response", row[0].getString()}};
}

// With a stored count of 50, a save with 49 changes no row and is refused, while one with 50 or
// more replaces it. The save is read with `text`, as `token` would stop at 200 bytes.
Json saveMobile(const Request& request) {
    const std::string& save = request.text("save");
    require(!save.empty(), Reason::BAD_REQUEST);
    // A fresh install whose download failed must not wipe a copy that has seen more play.
    const int stored = request.db.execute(R"(INSERT INTO saves VALUES (?, ?, ?) ON CONFLICT DO UPDATE
                                             SET activity_count = excluded.activity_count, save = excluded.save
                                             WHERE excluded.activity_count >= activity_count)",
                                          saveKeyOf(request), request.number("activityCount"), save);
    require(stored > 0, "The stored save has seen more play");
    return {{"success", "true"}, {"response", "Saved"}};
}

// Test and mark are one statement, so a second use of the same code finds no row to change.
Json useTicket(const Request& request) {
    const int used = request.db.execute("UPDATE codes SET is_used = 1 WHERE code_digest = ? AND NOT is_used",
                                        digestOf(request.token("r")));
    require(used > 0, "The code is unknown or already used");
    return {{"success", "success"}};
}

// The code itself is not stored, only its digest, so it cannot be read back from the table.
void addTicket(const Request& request) {
    const int added =
        request.db.execute("INSERT OR IGNORE INTO codes (code_digest) VALUES (?)", digestOf(request.token("r")));
    require(added > 0, "That code has been added before");
}

}  // namespace ostrevan::server
