/*
 * Plays the game at two screen sizes and checks that a bouncing arrow beside a newly opened zone
 * keeps clear of what surrounds it. A console command jumps to a boss, the clock is run past a
 * ten-second wait, and the arrow's global bounds are then sampled over 150 frames. Both test
 * parameters go into the screenshot name, so the four runs do not overwrite one another's picture.
 */
#include "app/SkarvinMain.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"

#include <fmt/format.h>

namespace ostrevan {
namespace {

std::string edges(const Rect& rect) {
    return fmt::format("({}, {} to {}, {})", rect.x, rect.y, rect.right(), rect.bottom());
}

/// On either screen height, with the heroes tab shut and open.
class ZoneArrow : public testing::TestWithParam<std::tuple<Device, bool>>, public PlayedGame {
protected:
    ZoneArrow() : PlayedGame(std::get<0>(GetParam())) {}

    std::string shotName(const std::string& name) {
        return name + (std::get<0>(GetParam()) == Device::Desktop ? "_853" : "_1136") +
               (std::get<1>(GetParam()) ? "_open" : "_closed");
    }
};

TEST_P(ZoneArrow, PointsAtTheNewZoneClearOfTheBossTimerAndTheMonster) {
    launch();
    if (std::get<1>(GetParam())) {
        tapNode("tab0");
        advance(500);
    }
    game().console().processInput("goto 10");  // a boss, with zone 11 open
    advance(11'000);                           // it waits ten seconds

    const NodePtr next = findNode("zone11");
    ASSERT_TRUE(next);
    // Takes 30 samples, five frames apart, because the arrow moves and a single still frame could
    // miss an overlap at the far end of its bounce.
    for (int frame = 0; frame < 150; frame += 5) {  // a bounce there and back
        const NodePtr arrow = findNode("zoneArrow");
        ASSERT_TRUE(arrow);
        const Rect area = arrow->globalBounds();
        const auto timer = std::dynamic_pointer_cast<TextField>(findNode("timeLeft"));
        ASSERT_TRUE(timer && !timer->text().empty());
        // Text bounds are in the field's own coordinates, so its global matrix has to map them
        // before they can be compared with the arrow's.
        const Rect timerText = timer->globalMatrix().apply(timer->textBounds());
        const Rect monster = battle().worldRoot()->globalBounds();
        EXPECT_FALSE(area.intersects(timerText)) << edges(area) << " covers the timer " << edges(timerText);
        EXPECT_FALSE(area.intersects(monster)) << edges(area) << " covers the monster " << edges(monster);
        EXPECT_FALSE(area.intersects(next->globalBounds())) << edges(area);
        // Being clear of the zone is not enough: the gap from its right edge to the arrow's left
        // edge must also stay under 30.
        EXPECT_LT(area.x - next->globalBounds().right(), 30) << "it points at the new zone from beside it";
        if (frame == 60) saveShot(shotName("zone_arrow"));
        stepFrames(5);
    }
}

INSTANTIATE_TEST_SUITE_P(BothHeights, ZoneArrow,
                         testing::Combine(testing::Values(Device::Android, Device::Desktop), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Device::Android ? "tall" : "short") +
                                    (std::get<1>(info.param) ? "_panelOpen" : "_panelShut");
                         });

}  // namespace
}  // namespace ostrevan
