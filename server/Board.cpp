/*
 * Stores and lists the messages of a guild. Both handlers first authenticate the sender as a
 * member and take the guild from that, so a request cannot choose another guild's board. Posting
 * also trims the board, which bounds what a later listing returns.
 */
#include "server/Handlers.h"
#include "server/Rights.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ostrevan::server {
namespace {

constexpr std::size_t MAX_MESSAGE_CHARACTERS = 150;
constexpr int MESSAGES_KEPT = 50;

}  // namespace

// Post 42 of second 1700000000 gets the key "1700000000.0000000042"; without the zeros, post 10
// would sort before post 9 as text.
Json getGuildMessages(const Request& request) {
    const Guild guild = authenticateMember(request).guild;
    Json messages = Json::object();
    auto rows = request.db.query("SELECT posted_at, id, uid, text FROM messages WHERE guild_id = ?", guild.id);
    while (rows.next()) {
        // The id after the point keeps the posts of one second apart, and in order.
        const std::string key = fmt::format("{}.{:010}", rows[0].getInt64(), rows[1].getInt64());
        messages[key] = rows[2].getString() + ";" + rows[3].getString();
    }
    return {{"messages", std::move(messages)}};
}

Json sendGuildMessage(const Request& request) {
    const Link member = authenticateMember(request);
    request.db.execute("INSERT INTO messages (guild_id, posted_at, uid, text) VALUES (?, ?, ?, ?)", member.guild.id,
                       static_cast<std::int64_t>(request.now / 1000), member.uid,
                       request.line("message", MAX_MESSAGE_CHARACTERS, Reason::BAD_MESSAGE));
    // OFFSET skips the newest fifty and LIMIT -1 takes all the rest, so a 51st post removes just
    // the oldest.
    request.db.execute(R"(DELETE FROM messages WHERE id IN
                          (SELECT id FROM messages WHERE guild_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                       member.guild.id, MESSAGES_KEPT);
    return Json::object();
}

}  // namespace ostrevan::server
