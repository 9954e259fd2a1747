/*
 * Runs one test body over three starts and three devices, so nine cases, each with its own game
 * brought to its start and then handed to a seeded monkey.
 */
#include "support/game/Monkey.h"

namespace ostrevan {
namespace {

using MonkeyCase = std::tuple<Start, Device>;

/// A short run for each start and device, on fixed seeds; the long runs are `ostrevan-monkey`'s.
class MonkeyPlay : public testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyPlay, PlaysWithoutFaultAndTheSaveAlwaysLoads) {
    const auto [start, device] = GetParam();
    PlayedGame game(device);
    launchAt(game, start);
    // A fatal assertion inside a helper ends only that helper, so the test must stop itself here.
    ASSERT_FALSE(HasFailure());

    // Seeds differ between cases as long as device values stay below 10: start 2 with device 1
    // gives 1021.
    Monkey monkey(game, 1000 + 10 * static_cast<int>(start) + static_cast<int>(device));
    monkey.checkEvery = 250;
    EXPECT_TRUE(monkey.play(2000)) << "the last events: " << monkey.recentEvents();
    EXPECT_GT(monkey.tally().buttonTaps, 0);
    EXPECT_GT(monkey.tally().trips, 0);
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyPlay,
                         testing::Combine(testing::Values(Start::New, Start::Middle, Start::Late),
                                          testing::Values(Device::Android, Device::IOS, Device::Desktop)),
                         [](const testing::TestParamInfo<MonkeyCase>& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "_" +
                                    std::string(nameOf(std::get<1>(info.param)));
                         });

}  // namespace
}  // namespace ostrevan
