/*
 * Tests how command line flags and a settings file become `LaunchOptions`. The first test reads
 * one full file and checks the fields it fills, with a flag standing against one of them; the
 * second feeds in mistakes and checks the message of the exception. Both go through `read`, and
 * their files live in a temporary directory.
 */
#include "app/CommandLine.h"
#include "support/runtime/TempDir.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using namespace testing;

// Puts a program name in front, as a real command line has. The pointers borrow from `flags`,
// which outlives the call.
LaunchOptions read(const std::vector<std::string>& flags) {
    std::vector<const char*> arguments{"ostrevan"};
    for (const std::string& flag : flags)
        arguments.push_back(flag.c_str());
    return readCommandLine(arguments);
}

TEST(CommandLine, ReadsTheSettingsFileAndLetsFlagsHoldOverIt) {
    const TempDir dir;
    const std::string file = dir.write("settings.toml", R"(
        backend.url = "https://file.example"
        ads.event_zone = { android = "a1", ios = "i1" }
        games_services.achievements.totalGold = "g"
        portal.library_hosts = ["one.example", "two.example"]
        social.invite_link = "https://players.example"
        social.console_invite_link = "https://developers.example"
        social.console_invite_picture = "https://developers.example/invite.png"
        [[games_services.quests]]
        id = "q1"
        reward = '{"rubies":5}'
        )");

    // The backend stands both in the file and in a flag, with different values.
    const LaunchOptions options = read({"--device", "ios", "--settings", file, "--backend", "https://flag.example/"});

    // The flag wins, and its closing slash is gone.
    EXPECT_EQ(options.settings.backend.savedGamesBase(), "https://flag.example");
    // The file names a zone for each platform; the device flag picks the second.
    EXPECT_EQ(options.settings.ads.eventZone.on(options.device), "i1");
    EXPECT_EQ(options.settings.gamesServices.achievements.at("totalGold"), "g");
    EXPECT_THAT(options.settings.portal.libraryHosts, ElementsAre("one.example", "two.example"));
    EXPECT_EQ(options.settings.social.inviteLink, "https://players.example");
    EXPECT_EQ(options.settings.social.consoleInviteLink, "https://developers.example");
    EXPECT_EQ(options.settings.social.consoleInvitePicture, "https://developers.example/invite.png");
    ASSERT_EQ(options.settings.gamesServices.quests.size(), 1u);
    EXPECT_EQ(options.settings.gamesServices.quests[0].reward, R"({"rubies":5})");
    EXPECT_THAT(read({"--help"}).answer, HasSubstr("--data-dir"));
}

TEST(CommandLine, RefusesMistakesInOneLineThatQuotesNoSecret) {
    const TempDir dir;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--device", "toaster"}, "--device"},
        {{"--fast"}, "--fast"},
        {{"--backend", "example.org"}, "https://"},
        {{"--settings", dir / "none.toml"}, "Cannot read"},
        {{"--settings", dir.write("a.toml", "\nbackend.reply_salt = hush")}, "line 2"},
        {{"--settings", dir.write("b.toml", "backend.salt = 'hush'")}, "backend.salt"},
        {{"--settings", dir.write("c.toml", "store.ios_app_id = 12")}, "in quotes"},
        {{"--settings", dir.write("d.toml", "[[games_services.quests]]\nsecret = 'hush'")}, "secret"}};
    // Every message must also stay on one line and leave out the value that the faulty files
    // carry.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { read(mistake.first); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(mistake.second), Not(HasSubstr("\n")), Not(HasSubstr("hush")))));
}

}  // namespace
}  // namespace ostrevan
