#pragma once

#include "server/Request.h"

// Who is asking, and what they are to a guild. Uids are public, so every clan request starts with one of these.

namespace ostrevan::server {

struct Guild {
    std::int64_t id = 0;
    std::string name;
    std::string masterUid;
};

/// A player's membership of a guild, or request to join it.
struct Link {
    std::string uid;
    Guild guild;
    bool isRequest = false;
};

/// Enters the caller with the password that they give, unless their uid is known.
void registerIfNew(const Request& request);

/// The uid in `uidField`, once `passwordHash` has proved it.
std::string authenticate(const Request& request, const char* uidField = "uid");
/// The caller as a full member of the guild named by `guildName`.
Link authenticateMember(const Request& request, const char* uidField = "uid");
/// The caller as the stored master of the guild named by `guildName`.
Link authenticateMaster(const Request& request, const char* uidField = "uid");

std::optional<Link> linkOf(Database& db, const std::string& uid);
std::optional<Guild> guildNamed(Database& db, const std::string& name);
/// Equal for names that differ only in case.
std::string nameKey(const std::string& name);

}  // namespace ostrevan::server
