/*
 * Establishes who is calling and what they may do. The checks form a chain: `authenticateMaster`
 * calls `authenticateMember`, which calls `authenticate` and then reads the caller's link. Each
 * step throws on failure, so a returned value is proof that the steps before it held.
 */
#include "server/Rights.h"

#include "platform/io/Digests.h"
#include "platform/runtime/PlainRandom.h"

#include <algorithm>

#include <glib.h>
#include <openssl/crypto.h>

namespace ostrevan::server {
namespace {

constexpr std::size_t SALT_BYTES = 16;

/// The game draws its passwords at random and nobody chooses one, so a slow digest would protect nothing more.
std::string passwordDigest(const std::string& salt, const Request& request) {
    return digestOf(salt + request.token("passwordHash"));
}

// Relies on id, name and master uid being the first three columns, in that order, in each query
// that uses it.
Guild guildIn(const Database::Rows& row) {
    return {row[0].getInt64(), row[1].getString(), row[2].getString()};
}

}  // namespace

// A known uid keeps its salt and digest, as the insert is then ignored. Whether the password fits
// is left to `authenticate`.
void registerIfNew(const Request& request) {
    const std::string& uid = request.token("uid");
    // A board message is sent as "uid;text".
    require(std::ranges::all_of(uid, [](char c) { return g_ascii_isgraph(c) && c != ';'; }), Reason::BAD_REQUEST);
    const std::string salt = toHex(secureRandomBytes(SALT_BYTES));
    request.db.execute("INSERT OR IGNORE INTO players (uid, salt, digest, highest_zone) VALUES (?, ?, ?, 0)", uid, salt,
                       passwordDigest(salt, request));
}

std::string authenticate(const Request& request, const char* uidField) {
    const std::string& uid = request.token(uidField);
    auto player = request.db.query("SELECT salt, digest FROM players WHERE uid = ?", uid);
    require(player.next(), Reason::UNKNOWN_PLAYER);

    const std::string given = passwordDigest(player[0].getString(), request);
    const std::string stored = player[1].getString();
    // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from
    // both. Its running time does not depend on where they differ.
    require(given.size() == stored.size() && CRYPTO_memcmp(given.data(), stored.data(), given.size()) == 0,
            Reason::UNKNOWN_PLAYER);
    return uid;
}

// The guild comes from the caller's stored link; the name in the request only has to match it,
// without regard to case.
Link authenticateMember(const Request& request, const char* uidField) {
    const auto link = linkOf(request.db, authenticate(request, uidField));
    require(link && !link->isRequest && nameKey(link->guild.name) == nameKey(request.name("guildName")),
            Reason::NOT_A_MEMBER);
    return *link;
}

Link authenticateMaster(const Request& request, const char* uidField) {
    Link link = authenticateMember(request, uidField);
    require(link.guild.masterUid == link.uid, Reason::NOT_THE_MASTER);
    return link;
}

// Pending requests are returned as well, so a caller that needs a full member must test
// `isRequest`.
std::optional<Link> linkOf(Database& db, const std::string& uid) {
    auto row =
        db.query("SELECT id, name, master_uid, is_request FROM links JOIN guilds ON id = guild_id WHERE uid = ?", uid);
    if (!row.next()) return std::nullopt;
    return Link{uid, guildIn(row), row[3].getInt() != 0};
}

std::optional<Guild> guildNamed(Database& db, const std::string& name) {
    auto row = db.query("SELECT id, name, master_uid FROM guilds WHERE name_key = ?", nameKey(name));
    if (!row.next()) return std::nullopt;
    return guildIn(row);
}

// Folding turns "Anna" and "ANNA" into the same text, and normalizing does so for letters that can
// be encoded in more than one way. The name must be valid UTF-8, or GLib's normalizing returns
// null. `guilds.name_key` holds these keys, so a change here would leave stored guilds unfindable.
std::string nameKey(const std::string& name) {
    using OwnedText = std::unique_ptr<char, decltype(&g_free)>;
    const OwnedText folded(g_utf8_casefold(name.c_str(), -1), g_free);
    return OwnedText(g_utf8_normalize(folded.get(), -1, G_NORMALIZE_DEFAULT), g_free).get();
}

}  // namespace ostrevan::server
