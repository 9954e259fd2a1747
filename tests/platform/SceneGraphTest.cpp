/*
 * Checks the scene tree without looking at pixels: where nodes land, what their bounds include,
 * which stage events they hear and how the two kinds of clip advance. Clip is driven by the
 * runtime's frames and needs the stage, whereas AtlasClip is given its time directly in seconds.
 */
#include "platform/scene/AtlasClip.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "support/scene/TestScene.h"

#include <numbers>

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using SceneGraph = SceneTest;

TEST_F(SceneGraph, PlacesContentByPivotScaleRotationAndParents) {
    const auto holder = gpuRoot().add<Sprite>();
    holder->setPosition(100, 100);
    holder->setScale(2);
    const auto box = holder->addChild(Shape::rectangle(40, 20));
    box->alignPivot();
    box->setPosition(10, 0);
    box->setRotation(std::numbers::pi / 2);

    // With the pivot at (20, 10), the box's origin is (-20, -10) from it. The quarter turn makes
    // that (10, -20), the position (20, -20), the holder's scale (40, -40) and its position (140,
    // 60).
    const Point corner = box->localToGlobal();
    EXPECT_NEAR((corner - Point{140, 60}).length(), 0, 1e-9);
    EXPECT_NEAR(box->globalToLocal(corner).length(), 0, 1e-9);
    EXPECT_NEAR(holder->width(), 40, 1e-9);
    EXPECT_NEAR(holder->height(), 80, 1e-9);
}

TEST_F(SceneGraph, BoundsCountInvisibleChildrenButNotEmptyOnesAndAreClipped) {
    const auto holder = std::make_shared<Sprite>();
    holder->add<Sprite>()->setPosition(-500, -500);
    const auto hidden = holder->addChild(Shape::rectangle(50, 400));
    hidden->setVisible(false);
    hidden->setX(10);
    EXPECT_EQ(holder->bounds(), (Rect{10, 0, 50, 400}));

    holder->setClipRect(Rect{0, 0, 640, 100});
    holder->setScaleX(-1);
    // The clipped content spans x 10 to 60, mirrored to -60 to -10. Setting the width doubles the
    // scale but keeps its sign, which gives -120 to -20.
    holder->setWidth(100);
    EXPECT_EQ(holder->bounds(), (Rect{-120, 0, 100, 100}));
}

TEST_F(SceneGraph, TellsDescendantsOfTheStageEvenWhenListenersRearrangeThem) {
    const auto screen = std::make_shared<Sprite>();
    const auto first = screen->add<Sprite>();
    const auto second = screen->add<Sprite>();
    std::string story;
    Connections listeners;
    // Removes second while the news is still travelling down the tree, so second must never hear
    // that it was added.
    listeners += first->events().addedToStage.connect([&] { story += "+1", second->removeFromParent(); });
    listeners += first->events().removedFromStage.connect([&] { story += "-1"; });
    listeners += second->events().addedToStage.connect([&] { story += "+2"; });

    classicRoot().addChild(screen);
    // Adding a child again to the parent it already has must not raise the events a second time.
    classicRoot().addChild(screen);
    screen->dispose();

    EXPECT_EQ(story, "+1-1");
    EXPECT_EQ(second->stage(), nullptr);
    // The screen was made the parent of first, so taking it as a child would close a loop;
    // addChild throws instead.
    EXPECT_THROW(first->addChild(screen), std::invalid_argument);
}

TEST_F(SceneGraph, AClipPlaysOnlyOnTheStageAndMeasuresOnlyItsFrame) {
    const auto clip = std::make_shared<Clip>();
    for (const int frame : {1, 2, 3})
        clip->showOnlyIn(clip->addChild(Shape::rectangle(10 * frame, 10)), {frame});
    clip->play();
    // Off the stage these frames must not count, or the first width read would not be 10.
    stepFrames(10);
    classicRoot().addChild(clip);

    std::vector<double> widths;
    // Two runtime frames move the clip by one of its own, and the fourth reading shows it back at
    // frame 1.
    for (int shown = 0; shown < 4; ++shown, stepFrames(2))
        widths.push_back(clip->width());
    EXPECT_THAT(widths, ElementsAre(10, 20, 30, 10));

    clip->setLoop(false);
    stepFrames(20);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(SceneGraph, AnAtlasClipCompletesEachRoundAndHoldsItsLastFrameWithoutLoop) {
    AtlasClip clip(std::vector(3, Texture::fromBitmap(Bitmap(2, 2))), 10);
    int completions = 0;
    const Connection counting = clip.completed.connect([&] { ++completions; });

    // Three frames at 10 per second make a round of 0.3 s. 0.45 s is one full round plus 0.15 s,
    // which is index 1, counted from zero here.
    clip.advanceTime(0.45);
    EXPECT_EQ(std::pair(clip.currentFrame(), completions), std::pair(1, 1));
    clip.setLoop(false);
    clip.advanceTime(5);
    // A clip that has already ended must not complete again, so the count stays at 2 until
    // setCurrentFrame() sets it playing once more.
    clip.advanceTime(5);
    EXPECT_EQ(std::pair(clip.currentFrame(), completions), std::pair(2, 2));
    clip.setCurrentFrame(1);
    EXPECT_TRUE(clip.isPlaying());
}

}  // namespace
}  // namespace ostrevan
