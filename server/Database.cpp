/*
 * Opens the SQLite file, creates whatever tables it lacks, and runs work in transactions over a
 * cache of prepared statements. The constructor must finish the schema before any statement is
 * prepared, since preparing checks that the tables exist.
 */
#include "server/Database.h"

#include "platform/io/Files.h"

#include <fcntl.h>

namespace ostrevan::server {
namespace {

/// How long to wait for another process, such as one that adds a code.
constexpr int BUSY_TIMEOUT_MS = 10'000;

constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;

    CREATE TABLE IF NOT EXISTS players (
        uid TEXT PRIMARY KEY,
        salt TEXT NOT NULL,
        digest TEXT NOT NULL,
        nickname TEXT,
        highest_zone REAL NOT NULL) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS guilds (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        name_key TEXT NOT NULL UNIQUE,
        master_uid TEXT NOT NULL REFERENCES players,
        average_zone REAL NOT NULL,
        is_stopped INTEGER NOT NULL DEFAULT 0);

    -- A membership or a request to join; the key allows a player only one.
    CREATE TABLE IF NOT EXISTS links (
        uid TEXT PRIMARY KEY REFERENCES players,
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        is_request INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS links_by_guild ON links (guild_id);

    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY,
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        posted_at INTEGER NOT NULL,
        uid TEXT NOT NULL,
        text TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS messages_by_guild ON messages (guild_id);

    -- A day is a count of UTC days since 1970.
    CREATE TABLE IF NOT EXISTS raids (
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        day INTEGER NOT NULL,
        level INTEGER NOT NULL,
        PRIMARY KEY (guild_id, day)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS damages (
        guild_id INTEGER NOT NULL,
        day INTEGER NOT NULL,
        uid TEXT NOT NULL,
        damage REAL NOT NULL,
        level_reached INTEGER NOT NULL,
        PRIMARY KEY (guild_id, day, uid),
        FOREIGN KEY (guild_id, day) REFERENCES raids ON DELETE CASCADE) WITHOUT ROWID;

    -- A player id opens its save and a code is worth its reward, so only their digests are kept.
    CREATE TABLE IF NOT EXISTS saves (
        id_digest TEXT PRIMARY KEY,
        activity_count REAL NOT NULL,
        save TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS codes (
        code_digest TEXT PRIMARY KEY,
        is_used INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;

    COMMIT;
)";

/// SQLite would make the file world-readable, but keeps the mode of one that exists.
const std::string& madePrivate(const std::string& path) {
    // Closing any descriptor of a file drops the process's locks on it, so an existing one is not opened.
    const FileDescriptor created(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    return path;
}

}  // namespace

// madePrivate runs while the connection's arguments are evaluated, so a new file has its mode
// before SQLite opens it.
Database::Database(const std::string& path)
    : _connection(madePrivate(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {
    _connection.exec(SCHEMA);
}

// IMMEDIATE takes the write lock at the start, so waiting for another process happens before any
// work, not halfway through it. Calls must not nest, as SQLite refuses a BEGIN inside a
// transaction.
void Database::transact(const std::function<void()>& work) {
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // A failed COMMIT lands here too. tryExec does not throw, so the caller receives the first
        // error even when the rollback fails.
        _connection.tryExec("ROLLBACK");
        throw;
    }
}

// The statement is compiled only the first time its text is seen. The same object is handed out
// again later, so asking for the same SQL while still reading its rows restarts them. A reset also
// reports the failure of the previous run, which tryReset returns instead of throwing, so one
// failed run does not block the next.
SQLite::Statement& Database::prepared(const char* sql) {
    SQLite::Statement& statement = _statements.try_emplace(sql, _connection, sql).first->second;
    statement.tryReset();
    return statement;
}

}  // namespace ostrevan::server
