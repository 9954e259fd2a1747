#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "platform/scene/input/Gestures.h"
#include "platform/scene/motion/Juggler.h"
#include "platform/scene/particles/ParticleSystem.h"
#include "platform/scene/text/TextField.h"
#include "support/scene/TestScene.h"

#include <filesystem>

namespace ostrevan {
namespace {

constexpr std::uint32_t GROUND = 0x203048, GOLD = 0xF0C030, LEAF = 0x40B060, PLUM = 0x803060;

/// How many pixels of a square area are about `rgb`.
int countNear(const Bitmap& picture, Rect area, std::uint32_t rgb) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const std::uint32_t pixel = picture.at(x, y);
            bool near = true;
            for (const int shift : {0, 8, 16})
                near = near &&
                       std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) < 24;
            count += near;
        }
    return count;
}

using SampleScene = SceneTest;

/// Everything the scene can show, at once, on a desktop stage: a picture to look at as much as a test.
/// The picture is left as `sample-scene.png` in the folder that the test runs in.
TEST_F(SampleScene, DrawsEveryKindOfContentAndAnswersATap) {
    stage().setSize(640, 853);
    stage().setColor(GROUND);
    Juggler juggler;
    const Connection clock = runtime().animate.connect([&](double seconds) { juggler.advanceTime(seconds); });

    // A two-frame clip that a tap turns from its "idle" look to its "lit" one.
    const auto badge = gpuRoot().add<Clip>();
    badge->setPosition(120, 120);
    const auto idle = badge->addChild(Shape::circle(60, {.fill = Color::fromRgb(PLUM)}));
    const auto lit = badge->addChild(Shape::circle(60, {.fill = Color::fromRgb(GOLD)}));
    badge->showOnlyIn(idle, {1});
    badge->showOnlyIn(lit, {2});
    badge->addLabel("idle", 1);
    badge->addLabel("lit", 2);
    const TapGesture lighting(badge, [&](Point) { badge->gotoAndStop("lit"); });

    // A turned, slanted card whose holder's clip rectangle cuts its lower part off, and stripes seen through the
    // rectangle of a mask.
    const auto holder = gpuRoot().add<Sprite>();
    holder->setPosition(340, 40);
    holder->setClipRect(Rect{0, 0, 200, 110});
    const auto card = holder->addChild(Shape::rectangle(
        160, 100, {.fill = Color::fromRgb(LEAF), .stroke = Color::fromRgb(0xFFFFFF), .strokeWidth = 4}, {16, 16}));
    card->setPivot(80, 50);
    card->setPosition(100, 90);
    card->setRotation(0.2);
    card->setSkewX(0.15);

    const auto stripes = gpuRoot().add<Sprite>();
    stripes->setPosition(40, 250);
    for (int row = 0; row < 8; ++row)
        stripes->addChild(Shape::rectangle(560, 10, row % 2 ? GOLD : PLUM))->setY(row * 20.0);
    const auto window = gpuRoot().addChild(Shape::rectangle(150, 100, 0xFFFFFF));
    window->setPosition(245, 270);
    stripes->setMask(window);

    // A burst of sparks from the middle of the stripes.
    const auto sparks = gpuRoot().add<ParticleSystem>(
        EmitterConfig::fromXml(R"(<particleEmitterConfig>
            <maxParticles value="80"/><particleLifespan value="1.2"/><particleLifespanVariance value="0.3"/>
            <angle value="270"/><angleVariance value="50"/><speed value="160"/><speedVariance value="40"/>
            <gravity x="0" y="120"/><startParticleSize value="14"/><finishParticleSize value="4"/>
            <startColor red="1" green="0.85" blue="0.3" alpha="1"/><finishColor red="1" green="0.3" blue="0.1"
            alpha="0.4"/></particleEmitterConfig>)"),
        Texture::fromNode(*Shape::circle(8, {.fill = Color::fromRgb(0xFFFFFF)}), 16, 16, Matrix::translation(8, 8)));
    sparks->setPosition(520, 470);
    juggler.add(sparks);
    sparks->start();

    // Greetings in five scripts, in the house look, over the classic tree.
    const char* greetings[] = {"Welcome, traveller!", "Добро пожаловать!", "ยินดีต้อนรับ", "ようこそ、旅人よ！",
                               "أهلا بك أيها المسافر"};
    std::vector<TextFieldPtr> lines;
    for (int i = 0; i < 5; ++i) {
        auto line = classicRoot().add<TextField>(560, 56,
                                                 TextFormat{.font = i % 2 ? Fonts::BODY : Fonts::HEADING,
                                                            .size = 34,
                                                            .color = 0xFFFFFF,
                                                            .align = i == 4 ? HAlign::Right : HAlign::Center,
                                                            .outline = TextOutline{},
                                                            .shadow = TextShadow{}},
                                                 greetings[i]);
        line->setPosition(40, 450 + 70.0 * i);
        lines.push_back(std::move(line));
    }

    tap(centerOf(badge));
    advance(600);
    const Bitmap picture = screenshot();
    picture.savePng((std::filesystem::current_path() / "sample-scene.png").string());

    EXPECT_GT(countNear(picture, {100, 100, 40, 40}, GOLD), 1500) << "the tap chose the lit frame";
    EXPECT_EQ(countNear(picture, {100, 100, 40, 40}, PLUM), 0);
    // Inside the mask both stripes show; beside it and under it, only the ground.
    EXPECT_GT(countNear(picture, {290, 300, 60, 60}, GOLD), 200);
    EXPECT_GT(countNear(picture, {290, 300, 60, 60}, PLUM), 200);
    for (const Rect outside : {Rect{60, 260, 100, 140}, Rect{250, 375, 140, 30}})
        EXPECT_EQ(countNear(picture, outside, GOLD) + countNear(picture, outside, PLUM), 0);
    // The clip rectangle cuts the card's lower part off.
    EXPECT_GT(countNear(picture, {410, 90, 60, 30}, LEAF), 300);
    EXPECT_EQ(countNear(picture, {380, 152, 120, 30}, LEAF), 0);
    EXPECT_GT(sparks->numParticles(), 10);
    for (const TextFieldPtr& line : lines)
        EXPECT_GT(countNear(picture, line->globalBounds(), 0xFFFFFF), 200) << line->text();
}

}  // namespace
}  // namespace ostrevan
