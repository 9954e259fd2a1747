/*
 * Plays the whole game against a clan service on loopback. The constructor points the game's
 * backend address at that service and routes its requests through answer(), which forwards them or
 * fakes a fault. The remaining methods build on each other: they launch, open the clans, found a
 * guild and add applicants, calling settle() where a reply must arrive before the next step.
 */
#include "support/game/ClanPlay.h"

#include "core/config/Settings.h"
#include "models/UserData.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/text/TextField.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/GpuUI.h"

#include <algorithm>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace ostrevan {

ClanPlay::ClanPlay(Device device) : PlayedGame(device), _device(device) {
    appSettings().backend.url = url();
    // The responder keeps a pointer to this object, so it must not be called after the object is
    // gone.
    http().responder = [this](const HttpRequest& request) { return answer(request); };
}

std::optional<HttpReply> ClanPlay::answer(const HttpRequest& request) {
    // Overrides come first, so they answer even while the network is Down or Slow. The slash makes
    // the whole file name match.
    for (const auto& [service, body] : overrides)
        if (request.url.ends_with("/" + service)) return HttpReply{.ok = true, .body = body};
    const bool isClan =
        request.url.find("/clans/") != std::string::npos && request.url.find("getServerVersion") == std::string::npos;
    if (isClan && network == Network::Down) return HttpReply{.ok = false, .error = "Connection refused"};
    if (isClan && network == Network::Slow) return std::nullopt;
    // The transfer itself succeeds here, so the game meets the trouble only when it reads the
    // body.
    if (isClan && network == Network::Rubbish) return HttpReply{.ok = true, .body = "<html>Bad gateway</html>"};
    httplib::Client client("127.0.0.1", port());
    // The base address is cut off by its length, which leaves the path for the client.
    const auto reply =
        client.Post(request.url.substr(url().size()), encodeForm(request.fields), "application/x-www-form-urlencoded");
    if (!reply) return HttpReply{.ok = false, .error = "no reply"};
    // Integer division keeps the hundreds: 204 gives 2 and is ok, 302 gives 3 and is not.
    return HttpReply{.ok = reply->status / 100 == 2, .body = reply->body};
}

void ClanPlay::settle() {
    advance(100);
    stepFrames();
}

bool ClanPlay::isClanOpen() {
    return ui().gpuUI().getPopup("clanScreen") != nullptr;
}

void ClanPlay::shot(const std::string& name) {
    saveShot(name + (_device == Device::Android ? "_tall" : "_short"));
}

void ClanPlay::typeInto(const std::string& text) {
    const NodePtr field = findNode("clanNameInput");
    // The assertion leaves only this function; a caller carries on after the failure.
    ASSERT_TRUE(field) << "no name field";
    tap(field);
    typeText(text);
}

void ClanPlay::launchAtZone60() {
    launch();
    user().highestFinishedZonePersist = 60;
    // The zone changed after the launch, so the clan button's visibility has to be worked out
    // again.
    ui().gpuUI().checkClansVisible();
}

void ClanPlay::openClans() {
    tapNode("clanButton");
    settle();
}

void ClanPlay::foundLarks() {
    launchAtZone60();
    nameAndFoundLarks();
}

void ClanPlay::nameAndFoundLarks() {
    openClans();
    typeInto("Ilsa");
    tapNode("nameOkButton");
    settle();
    // The rubies must be there before the guild is created.
    user().rubies = 60;
    tapText("Create Guild");
    settle();
    typeInto("Larks");
    tapNode("createOkButton");
    tapText("Yes");
    settle();
    ASSERT_TRUE(findText("Disband"));
}

// Larks must already exist with the game's player as its master, since the acceptance carries that
// player's id and password hash.
void ClanPlay::addApplicant(const std::string& uid, int highestZone, const std::string& nickname, bool accepted) {
    addPlayer(uid, highestZone);
    ask(uid, "changeNickname", {{"newNickname", nickname}});
    ask(uid, "requestToJoinGuild", {{"guildName", "Larks"}});
    if (accepted)
        post("/clans/acceptGuildRequest.php", {{"guildName", "Larks"},
                                               {"uidToAccept", uid},
                                               {"guildMasterUid", user().uniqueId},
                                               {"passwordHash", user().getPasswordHash()}});
}

std::vector<NodePtr> ClanPlay::rows() {
    const auto list = std::dynamic_pointer_cast<Sprite>(findNode("clanList"));
    if (!list || list->numChildren() == 0) return {};
    // The rows' holder lies over the ground that takes the touches between the rows.
    std::vector<NodePtr> found = std::dynamic_pointer_cast<Sprite>(list->childAt(list->numChildren() - 1))->children();
    // Children come in drawing order, which need not be their order on screen.
    std::ranges::sort(found, [](const NodePtr& a, const NodePtr& b) { return a->y() < b->y(); });
    return found;
}

NodePtr ClanPlay::part(const NodePtr& row, std::string_view name) {
    // Looks at direct children only, not deeper.
    for (const NodePtr& child : std::dynamic_pointer_cast<Sprite>(row)->children())
        if (child->name() == name) return child;
    return nullptr;
}

double ClanPlay::yOf(std::string_view text) {
    const auto field = findText(text);
    return field ? field->localToGlobal().y : -1;
}

void ClanPlay::refreshMainScreen() {
    advance(11'000);
    tapNode("refreshButton");
    settle();
}

}  // namespace ostrevan
