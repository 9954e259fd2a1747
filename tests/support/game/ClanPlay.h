#pragma once

#include "support/game/Play.h"
#include "support/server/TestBackend.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

/// How the clan service behind the game's network behaves.
enum class Network { Up, Down, Slow, Rubbish };

/// The whole game with the real clan service on loopback behind its network. The tests play the game's player by
/// input events and the other players through the service.
class ClanPlay : public PlayedGame, public TestBackend {
public:
    explicit ClanPlay(Device device);

    /// Frames enough for a reply and what it opens.
    void settle();
    bool isClanOpen();
    /// A picture of the stage, named for its height.
    void shot(const std::string& name);
    /// Taps the name field on screen and types into it.
    void typeInto(const std::string& text);

    /// Launches the game with zone 60 reached, so the clans are open to the player.
    void launchAtZone60();
    void openClans();
    /// The game's player, named Ilsa at zone 60, founds "Larks" and stands on its main screen.
    void foundLarks();
    /// From the clan button of a player who has no nickname yet: names them Ilsa and founds "Larks".
    void nameAndFoundLarks();
    /// Another player, who asks to join Larks; the master's acceptance is sent by the test when `accepted`.
    void addApplicant(const std::string& uid, int highestZone, const std::string& nickname, bool accepted);
    /// The main screen takes the news on its refresh, which goes out ten seconds after the last load.
    void refreshMainScreen();

    /// The rows of the list on top, top first.
    std::vector<NodePtr> rows();
    /// A row's child of that name; null when it has none.
    static NodePtr part(const NodePtr& row, std::string_view name);
    /// The stage y of a shown text, to tell the order of rows; -1 when it is not shown.
    double yOf(std::string_view text);

    /// What the network gives the game for a request: an override, the behaviour of `network`, or the service's reply.
    std::optional<HttpReply> answer(const HttpRequest& request);

    /// Applies to the clan services only; the clock, the version check and the cloud keep answering.
    Network network = Network::Up;
    /// Services answered with a fixed body instead of by the service, by their file name ("getRaid.php").
    std::map<std::string, std::string> overrides;

private:
    Device _device;
};

}  // namespace ostrevan
