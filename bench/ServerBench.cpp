/*
 * Times guild information requests over HTTP while the server holds a hundred or ten thousand
 * players. The guilds are filled by direct calls to the backend before the timed loop, so only the
 * requests are measured.
 */
#include "support/server/TestBackend.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

constexpr int GUILD_SIZE = 20;

/// Players "0", "1" and so on, in full guilds.
void populate(server::Backend& backend, int players) {
    // Needs a multiple of GUILD_SIZE, or the last guild stays short. Player 47 names 40 as master,
    // and counting upwards creates guild 40 before 41 to 59 ask to join it.
    for (int player = 0; player < players; ++player) {
        const std::string uid = std::to_string(player);
        const std::string master = std::to_string(player - player % GUILD_SIZE);
        FormFields fields{{"uid", uid},
                          {"passwordHash", TestBackend::passwordOf(uid)},
                          {"highestZone", "100"},
                          {"guildName", master}};
        backend.answer("/clans/updatePlayer.php", fields);
        backend.answer(uid == master ? "/clans/createGuild.php" : "/clans/requestToJoinGuild.php", fields);
    }
}

/// One client, a new connection each time, reading the reply included.
void guildInfoOverHttp(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    TestBackend server;
    populate(server.backend(), players);

    int player = 0;
    for (auto _ : state) {
        // 7919 shares no factor with either player count, so no player comes round again before
        // all the others have been asked for.
        player = (player + 7919) % players;
        if (server.ask(std::to_string(player), "getGuildInfo")["result"]["guildMembers"].size() != GUILD_SIZE)
            state.SkipWithError("the reply lacks the guild");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(guildInfoOverHttp)->Arg(100)->Arg(10'000)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrevan
