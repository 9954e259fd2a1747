/*
 * Checks what a button does when tapped, pressed or pointed at, for the classic and the GPU kind.
 * Sounds and handler calls both write to one string, a digit for a sound id and 'h' for the
 * handler, so a single comparison shows what ran, how often and in which order. Classic buttons
 * sound before their handler and GPU buttons after it. Providing a button again replaces what it
 * had, and disabling it silences both.
 */
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/CreationUtils.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "platform/scene/text/TextField.h"
#include "support/scene/TestScene.h"

namespace ostrevan {
namespace {

namespace Classic = UIFunctionalityProvider;
namespace Gpu = GpuUIFunctionalityProvider;

class Buttons : public SceneTest {
protected:
    // Both providers get the same sound function and the default id 1, so a 1 in the log means
    // that a button named no sound of its own.
    Buttons() {
        const auto play = [this](int soundId) { heard += std::to_string(soundId); };
        UISoundProvider::settings() = {.playSoundFunction = play, .defaultMouseClickId = 1};
        Gpu::registerPlaySoundFunction(play, 1);
    }

    std::string heardAfterTap() {
        heard.clear();
        tap(button);
        return heard;
    }

    ClipPtr button = CreationUtils::createSquareClip(100, 50);
    std::string heard;
    std::function<void()> handler = [this] { heard += 'h'; };
};

TEST_F(Buttons, AClassicOneSoundsRunsItsHandlerOnceAndCanBeUndone) {
    classicRoot().addChild(button);
    const auto label = button->add<TextField>(100, 50);
    label->setName("textField");
    Classic::provideBasicButton(button, handler, {.clickSoundId = 7});
    // The second call fills in the child named "textField" and keeps sound 7. One 'h' after the
    // tap shows that the first handler was replaced, not joined by another.
    Classic::provideBasicButton(button, handler, {.label = "OK", .clickSoundId = UISoundProvider::KEEP_SOUND});
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(heardAfterTap(), "7h");
    EXPECT_TRUE(stage().showsHandCursor());

    Classic::disableBasicButton(button);
    EXPECT_EQ(heardAfterTap(), "");
    EXPECT_EQ(button->scaleX(), 1);
    EXPECT_THROW(Classic::provideBasicButton(nullptr, handler), std::exception);
}

TEST_F(Buttons, AClassicOneChangesItsLookUnderThePointer) {
    classicRoot().addChild(button);
    Classic::provideBasicButton(button, handler);
    // The first point lies on the 100 by 50 button and the second off it. The values under the
    // pointer are copied before it leaves, for the move changes them.
    const auto looks = [&] {
        moveTo({10, 10});
        const auto over = std::pair{button->currentFrame(), button->scaleX()};
        moveTo({500, 500});
        return std::tuple{over.first, over.second, button->currentFrame(), button->scaleX()};
    };

    // With a single frame the button grows to 1.08; with more it goes to frame 2 instead; the
    // labels "up" and "over", once there, win over the frame numbers.
    EXPECT_EQ(looks(), std::tuple(1, 1.08, 1, 1.0));
    button->setTotalFrames(4);
    EXPECT_EQ(looks(), std::tuple(2, 1.0, 1, 1.0));
    button->addLabel("up", 3);
    button->addLabel("over", 4);
    EXPECT_EQ(looks(), std::tuple(4, 1.0, 3, 1.0));
}

TEST_F(Buttons, AGpuOneShrinksBouncesAndComesBackToItsOwnScale) {
    gpuRoot().addChild(button);
    Gpu::provideBasicButton(button, handler, Gpu::WITH_PRESS_EFFECT);
    // Set after the button was provided, so the press has to start from the scale it finds: 0.5 *
    // 0.85 = 0.425. The bounce then overshoots 0.5 before it settles there exactly.
    button->setScale(0.5);

    press({5, 5});
    advance(200);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.5 * 0.85);
    release();
    advance(150);
    EXPECT_EQ(heard, "h1");
    EXPECT_GT(button->scaleX(), 0.53);
    advance(300);
    EXPECT_EQ(button->scaleX(), 0.5);

    Gpu::provideBasicButton(button, handler, {.silent = true});
    EXPECT_EQ(heardAfterTap(), "h");
    Gpu::disableBasicButton(button);
    EXPECT_EQ(heardAfterTap(), "");
    EXPECT_EQ(Gpu::gesture(button), nullptr);
}

TEST_F(Buttons, EitherKindMayDisposeItselfInItsHandlerAndStillSounds) {
    // The string is too long for the usual small-string buffer, so it lives on the heap. Reading
    // it after dispose() works only if the running handler outlives the button that owned it.
    const auto closing = [this, mark = std::string(40, 'h')] {
        // A fresh clip takes the old one's place first, which gives the classic half of the test a
        // button to use.
        std::exchange(button, CreationUtils::createSquareClip(100, 50))->dispose();
        heard += mark.back();
    };
    Gpu::provideBasicButton(gpuRoot().addChild(button), closing, Gpu::WITH_PRESS_EFFECT);
    EXPECT_EQ(heardAfterTap(), "h1");
    Classic::provideBasicButton(classicRoot().addChild(button), closing);
    EXPECT_EQ(heardAfterTap(), "1h");
    advance(500);
}

}  // namespace
}  // namespace ostrevan
