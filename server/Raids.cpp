/*
 * Runs the daily raid of each guild: which day a request means, what level that day has and how
 * much damage each member has done. `raidDayOf` checks the caller and the day, and `settleLevel`
 * then looks up the level or fixes it. A level depends on the guild's previous raid, so `raids`
 * and `damages` together carry the progress from day to day.
 */
#include "server/Handlers.h"
#include "server/Rights.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan::server {
namespace {

constexpr double SECONDS_PER_DAY = 86'400;
// How far a device's clock may be off, in either direction.
constexpr double ALLOWED_SKEW_SECONDS = 600;
constexpr double FIRST_TITAN_LIFE = 1000;
constexpr int MAX_LEVEL = 1000;

/// The raid that a request asks about.
struct RaidDay {
    Link member;
    std::int64_t day = 0;
    /// Only today's raid can be begun or fought.
    bool isOpen = false;
};

// Days are numbered from 1970 in UTC: second 86,399 is still day 0 and 86,400 begins day 1.
double dayOf(double seconds) {
    return std::floor(seconds / SECONDS_PER_DAY);
}

/// A game that has just been reset has forgotten its guild's name, yet still has a fight to report.
Link authenticateRaider(const Request& request) {
    if (request.has("guildName")) return authenticateMember(request);
    const auto link = linkOf(request.db, authenticate(request));
    // Without a name to compare, the caller's own link decides, and a pending request is still not
    // enough.
    require(link && !link->isRequest, Reason::NOT_A_MEMBER);
    return *link;
}

// The day comes from the timestamp; the label only helps decide whether the raid is open. Five
// minutes after midnight of day 100, both 99 and 100 can pass for today, so days 98 to 100 are
// accepted. At noon only 99 and 100 are, and only 100 can be open. Testing the range first also
// keeps the conversion to an integer within bounds.
RaidDay raidDayOf(const Request& request) {
    Link member = authenticateRaider(request);
    const std::string& label = request.token("day");
    require(label == "today" || label == "yesterday", Reason::BAD_REQUEST);

    const double day = dayOf(request.number("timestamp"));
    const double earliestToday = dayOf(request.now / 1000 - ALLOWED_SKEW_SECONDS);
    const double latestToday = dayOf(request.now / 1000 + ALLOWED_SKEW_SECONDS);
    require(day >= earliestToday - 1 && day <= latestToday, Reason::WRONG_DAY);
    return {std::move(member), static_cast<std::int64_t>(day), label == "today" && day >= earliestToday};
}

/// Follows from how the guild's latest raid went, however long ago that was.
int nextLevel(Database& db, const RaidDay& raid) {
    auto last =
        db.query(R"(SELECT level, total(damage), max(level_reached) FROM raids LEFT JOIN damages USING (guild_id, day)
                            WHERE guild_id = ? AND day < ? GROUP BY day ORDER BY day DESC LIMIT 1)",
                 raid.member.guild.id, raid.day);
    if (!last.next()) return 1;
    const int level = last[0].getInt();
    // A titan's life doubles with each level: 1000 at level 1, 4000 at level 3. With 4000 damage
    // at level 3 the next level is 4, or 6 if a member reached 6; with 3999 it is 2. A raid nobody
    // fought has a total of 0 through the outer join, and so counts as lost.
    const bool wasKilled = last[1].getDouble() >= std::ldexp(FIRST_TITAN_LIFE, level - 1);
    return std::clamp(wasKilled ? std::max(level + 1, last[2].getInt()) : level - 1, 1, MAX_LEVEL);
}

/// The first request of a day fixes its level. A day that passed without one has level 0.
int settleLevel(Database& db, const RaidDay& raid) {
    auto known = db.query("SELECT level FROM raids WHERE guild_id = ? AND day = ?", raid.member.guild.id, raid.day);
    if (known.next()) return known[0].getInt();
    // A closed day is never given a row afterwards, so asking about yesterday cannot alter the
    // guild's progress.
    if (!raid.isOpen) return 0;

    const int level = nextLevel(db, raid);
    db.execute("INSERT INTO raids VALUES (?, ?, ?)", raid.member.guild.id, raid.day, level);
    return level;
}

}  // namespace

Json getRaid(const Request& request) {
    return {{"raid", {{"level", settleLevel(request.db, raidDayOf(request))}}}};
}

// Answers with the damage done by each uid, not with the life that is left. Settling the level
// first makes this request count as the day's first if none came before.
Json getTitanHealth(const Request& request) {
    const RaidDay raid = raidDayOf(request);
    settleLevel(request.db, raid);

    Json damages = Json::object();
    auto rows = request.db.query("SELECT uid, damage FROM damages WHERE guild_id = ? AND day = ?", raid.member.guild.id,
                                 raid.day);
    while (rows.next())
        damages[rows[0].getString()] = rows[1].getDouble();
    return damages;
}

Json sendTitanDamage(const Request& request) {
    const RaidDay raid = raidDayOf(request);
    require(raid.isOpen, Reason::WRONG_DAY);
    const double levelReached = request.number("levelReached");
    require(request.number("levelStarted") <= levelReached, Reason::BAD_REQUEST);
    // The raid needs its row before damage is stored, since `nextLevel` starts from `raids` and
    // would miss the day otherwise.
    settleLevel(request.db, raid);

    // Repeated reports add up: 300 and then 200 make 500, while the highest level reached is kept.
    // The level is capped before the cast, as a larger number might not fit an int.
    auto total = request.db.query(R"(INSERT INTO damages VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE
                                     SET damage = damage + excluded.damage,
                                         level_reached = max(level_reached, excluded.level_reached)
                                     RETURNING damage)",
                                  raid.member.guild.id, raid.day, raid.member.uid, request.number("damageDone"),
                                  static_cast<int>(std::min<double>(levelReached, MAX_LEVEL)));
    // The call of `next` is what runs the insert. Two finite amounts can still add up to infinity,
    // and the refusal then undoes the sum.
    require(total.next() && std::isfinite(total[0].getDouble()), Reason::BAD_REQUEST);
    return Json::object();
}

}  // namespace ostrevan::server
