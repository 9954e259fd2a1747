/*
 * Checks animations that are drawn ahead from a clip and played back as bitmaps. generate() fills
 * the fixture's clip and hands it to the manager as "burst", and the tests then ask the manager
 * for animations of that name. The squares grow, so a frame can be told by its pixels as well as
 * by its number. Labels must be on the clip before generate() reads it.
 */
#include "core/time/EnterFrameSignaller.h"
#include "framework/bitmap/BitmapAnimationManager.h"
#include "platform/scene/Shape.h"
#include "support/scene/TestScene.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using testing::ElementsAre;

class BitmapAnimations : public SceneTest {
protected:
    /// Frame n is a red square of side 10 n, centred on the origin.
    void generate(int frames, const ReelOptions& options = {}) {
        for (int frame = 1; frame <= frames; ++frame) {
            const auto square = clip->addChild(Shape::rectangle(10 * frame, 10 * frame, 0xFF0000));
            square->alignPivot();
            clip->showOnlyIn(square, {frame});
        }
        manager.generateFromReel(*clip, "burst", options);
    }

    BitmapAnimationManager manager;
    ClipPtr clip = std::make_shared<Clip>();
};

TEST_F(BitmapAnimations, DrawsEveryFrameAtEveryRotationAboutTheClipsOrigin) {
    generate(3, {.rotations = 4, .scale = 2});
    const BitmapFramesPtr frames = manager.getBitmap("burst");
    ASSERT_EQ(frames->size(), 4u);
    // Frame 1 has side 10, doubled by the scale to 20, so its corner lies 10 up and left of the
    // origin at each quarter turn.
    EXPECT_EQ(frames->at(3).at(0).offset, (Point{-10, -10}));

    const auto animation = classicRoot().addChild(manager.createBitmapAnimation("burst"));
    animation->setPosition(100, 100);
    // Four rotations lie 90 degrees apart: -30 counts as 330 and takes index 3, the one below it.
    // Seeking to 99 stops at frame 3, whose side of 60 covers 70 to 130 on the stage.
    animation->setFrameRotation(-30);
    animation->seekAndStop(99);
    EXPECT_EQ(animation->bitmap()->texture(), frames->at(3).at(2).image);
    const Bitmap picture = screenshot();
    EXPECT_EQ(picture.at(75, 125), 0xFFFF0000);
    EXPECT_EQ(picture.at(65, 125), 0xFF000000);

    manager.remove("burst");
    EXPECT_EQ(manager.createBitmapAnimation("burst"), nullptr);
}

TEST_F(BitmapAnimations, StepsWithTheGameWhileOnStageAndTellsOfItsLastFrame) {
    generate(3);
    const auto animation = manager.createBitmapAnimation("burst");
    std::string seen;
    const Connection onEnd = animation->ended.connect([&] { seen += '!'; });
    // The frame is written after the dispatch, so the mark from ended comes before its number:
    // "2!3" is frame 2, then the end reached at frame 3.
    const auto run = [&](int signals) {
        for (seen.clear(); signals-- > 0; seen += std::to_string(animation->currentFrame()))
            EnterFrameSignaller::instance().dispatch();
        return seen;
    };

    EXPECT_EQ(run(2), "11");
    classicRoot().addChild(animation);
    EXPECT_EQ(run(5), "2!312!3");
    animation->seekAndPlay(1, false);
    EXPECT_EQ(run(4), "2!333");
}

TEST_F(BitmapAnimations, AControlledOnePlaysTheScenesBetweenLabels) {
    clip->addLabel("rise", 1);
    clip->addLabel("fall", 5);
    generate(8);
    EXPECT_THAT(*manager.getScenes("burst"), ElementsAre(BitmapScene{"rise", 1, 4}, BitmapScene{"fall", 5, 8}));

    const auto animation = manager.createControlledBitmapAnimation("burst", 10);
    animation->playScene("rise", false);
    animation->update(250);
    EXPECT_EQ(animation->currentFrame(), 3);
    animation->update(5000);
    EXPECT_TRUE(animation->hitLastFrame && animation->isOnLastFrameOfScene() && !animation->isPlaying());

    animation->playScene("fall", true);
    // At 10 frames a second 450 ms make four whole steps: 6, 7, 8 and round to 5.
    animation->update(450);
    EXPECT_EQ(animation->currentFrame(), 5);
}

}  // namespace
}  // namespace ostrevan
