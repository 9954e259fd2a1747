/*
 * Posts forms to a server on this machine and hands back the parsed JSON reply. For clan requests
 * it turns a service name into a path and adds the caller's uid and password, under the field name
 * that the service expects.
 */
#include "support/server/TestBackend.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// The master's own requests name the caller in another field.
const char* callerFieldOf(std::string_view service) {
    if (service == "changeGuildMaster") return "currentGuildMasterUid";
    const bool isDecision =
        service == "kickGuildMember" || service == "acceptGuildRequest" || service == "rejectGuildRequest";
    return isDecision ? "guildMasterUid" : "uid";
}

}  // namespace

Json postForm(int port, const std::string& path, const FormFields& fields) {
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60);
    const auto reply = client.Post(path, encodeForm(fields), "application/x-www-form-urlencoded");
    return reply ? parseJsonOrNull(reply->body) : Json();
}

Json TestBackend::post(const std::string& path, const FormFields& fields) {
    return postForm(_port, path, fields);
}

Json TestBackend::ask(const std::string& uid, const std::string& service, FormFields fields) {
    // insert leaves a key alone that is there already, so a test can send another password or
    // caller.
    fields.insert({{callerFieldOf(service), uid}, {"passwordHash", passwordOf(uid)}});
    return post("/clans/" + service + ".php", fields);
}

// Neither reply is looked at, so a refused registration shows only later in the test.
void TestBackend::addPlayer(const std::string& uid, int highestZone) {
    ask(uid, "updatePlayer", {{"highestZone", std::to_string(highestZone)}});
    ask(uid, "changeNickname", {{"newNickname", uid}});
}

}  // namespace ostrevan
