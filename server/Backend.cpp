/*
 * Turns a request path and its form fields into a JSON reply. A table gives each path its handler
 * and reply shape; the handler runs under the mutex inside one database transaction, and what it
 * returns or throws is then wrapped in that shape. Unknown paths give no reply at all, which
 * leaves the caller to decide what to send.
 */
#include "server/Backend.h"

#include "platform/runtime/Log.h"
#include "server/Handlers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ostrevan::server {
namespace {

/// Clan replies are {success, reason, result}; the others are their handler's own, with refusals in `response`.
enum class Envelope { Clan, Plain };

// The envelope defaults to Clan, so a route that omits it also falls under the maintenance switch.
struct Route {
    std::string_view path;
    Json (*handle)(const Request&);
    Envelope envelope = Envelope::Clan;
};

constexpr Route ROUTES[] = {
    {"/timestamp.php", timestamp, Envelope::Plain},
    {"/loadMobile.php", loadMobile, Envelope::Plain},
    {"/saveMobile.php", saveMobile, Envelope::Plain},
    {"/useTicket.php", useTicket, Envelope::Plain},
    {"/clans/getServerVersion.php", getServerVersion, Envelope::Plain},
    {"/clans/getGuildInfo.php", getGuildInfo},
    {"/clans/updatePlayer.php", updatePlayer},
    {"/clans/updateGuildRank.php", updateGuildRank},
    {"/clans/changeNickname.php", changeNickname},
    {"/clans/findGuild.php", findGuild},
    {"/clans/requestToJoinGuild.php", requestToJoinGuild},
    {"/clans/createGuild.php", createGuild},
    {"/clans/cancelGuildRequest.php", cancelGuildRequest},
    {"/clans/disbandGuild.php", disbandGuild},
    {"/clans/leaveGuild.php", leaveGuild},
    {"/clans/changeGuildMaster.php", changeGuildMaster},
    {"/clans/kickGuildMember.php", kickGuildMember},
    {"/clans/acceptGuildRequest.php", acceptGuildRequest},
    {"/clans/rejectGuildRequest.php", rejectGuildRequest},
    {"/clans/getGuildMessages.php", getGuildMessages},
    {"/clans/sendGuildMessage.php", sendGuildMessage},
    {"/clans/getRaid.php", getRaid},
    {"/clans/getTitanHealth.php", getTitanHealth},
    {"/clans/sendTitanDamage.php", sendTitanDamage},
};

const Route* routeTo(std::string_view path) {
    const auto* route = std::ranges::find(ROUTES, path, &Route::path);
    return route == std::end(ROUTES) ? nullptr : route;
}

// An empty clan result becomes {"success": true, "reason": "", "result": {}}, while a plain one is
// written as it stands.
std::string success(const Route& route, Json result) {
    if (route.envelope == Envelope::Plain) return writeJson(result);
    return writeJson({{"success", true}, {"reason", ""}, {"result", std::move(result)}});
}

// Plain refusals carry the text "false", clan refusals the boolean, so the two are not
// interchangeable for a reader that checks the type.
std::string refusal(const Route& route, const char* reason) {
    if (route.envelope == Envelope::Plain) return writeJson({{"success", "false"}, {"response", reason}});
    return writeJson({{"success", false}, {"reason", reason}, {"result", Json::object()}});
}

}  // namespace

Backend::Backend(const std::string& databasePath, std::shared_ptr<const Clock> clock)
    : _database(std::make_unique<Database>(databasePath)), _clock(std::move(clock)) {}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
Backend::~Backend() = default;

std::optional<std::string> Backend::answer(std::string_view path, const FormFields& fields) {
    const Route* route = routeTo(path);
    if (!route) return std::nullopt;
    // Checked before the lock, so a refused clan request does not wait for the database.
    if (route->envelope == Envelope::Clan && _isUnderMaintenance) return refusal(*route, Reason::MAINTENANCE);

    Json result;
    try {
        const std::lock_guard lock(_mutex);
        // The commit is part of transact, so a success is written only once the changes are
        // stored. A handler that throws has its changes rolled back before the catch blocks below
        // answer. The clock is read under the lock, after any wait for it.
        _database->transact([&] { result = route->handle({*_database, fields, _clock->wallClock()}); });
    } catch (const Refusal& reason) {
        return refusal(*route, reason.what());
    } catch (const std::exception& error) {
        // The client gets only the general reason; the details stay in the log.
        logError("Backend: {} failed: {}", route->path, error.what());
        return refusal(*route, Reason::SERVER_FAULT);
    }
    return success(*route, std::move(result));
}

// Touches neither the database nor the maintenance switch, so it needs no lock and a clan path
// gets BAD_REQUEST even during maintenance.
std::optional<std::string> Backend::refuseUnreadable(std::string_view path) const {
    const Route* route = routeTo(path);
    return route ? std::optional(refusal(*route, Reason::BAD_REQUEST)) : std::nullopt;
}

// The code travels in the field "r" of a made-up request. Unlike in answer, exceptions pass on to
// the caller, after the rollback.
void Backend::addCode(const std::string& code) {
    const FormFields fields{{"r", code}};
    const std::lock_guard lock(_mutex);
    _database->transact([&] { addTicket({*_database, fields, _clock->wallClock()}); });
}

}  // namespace ostrevan::server
