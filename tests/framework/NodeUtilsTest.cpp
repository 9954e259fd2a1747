/*
 * Checks the helpers that tint a node and take down a container. Tinting is undone by putting back
 * the plain colour transform, and it accepts a null node, while asking for a null node's rectangle
 * throws.
 */
#include "framework/utils/NodeUtils.h"

#include "core/GameError.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

struct NodeUtils : testing::Test, TestScene {};

TEST_F(NodeUtils, ATintDarkensUntilItIsTakenOff) {
    const NodePtr icon = Shape::rectangle(10, 10, 0xFFFFFF);
    MiscUtils::tint(icon);
    EXPECT_NEAR(icon->colorTransform().apply({}).g, 0.2, 1e-6);
    MiscUtils::unTint(icon);
    EXPECT_EQ(icon->colorTransform(), ColorTransform());
    EXPECT_NO_THROW(MiscUtils::tint(nullptr));
}

TEST_F(NodeUtils, DisposingAContainerStopsItsClipsAndDetachesOnlyItsTop) {
    const auto panel = classicRoot().addChild(std::make_shared<Sprite>());
    const auto clip = panel->addChild(std::make_shared<Clip>());
    clip->setTotalFrames(3);
    clip->play();

    MiscUtils::disposeDisplayContainer(panel);
    EXPECT_EQ(panel->parent(), nullptr);
    // The clip is stopped but stays in its panel; the panel alone is taken off its parent, so the
    // subtree remains whole.
    EXPECT_EQ(clip->parent(), panel.get());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_THROW(MiscUtils::getDisplayObjectRectangle(nullptr), GameError);
}

}  // namespace

}  // namespace ostrevan
