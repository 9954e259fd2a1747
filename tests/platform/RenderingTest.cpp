/*
 * Draws small scenes and checks single pixels of the screenshots, along with PNG decoding,
 * batching and the moment at which sheets are painted. The fixture makes the stage 100 by 100
 * unless a test resizes it, so scene positions can be read straight off the picture. Blended
 * colours go through a matcher that allows for rounding, while the Bitmap tests work on pixel data
 * and files without a stage.
 */
#include "platform/io/Files.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shape.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/render/DrawList.h"
#include "support/scene/TestScene.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace ostrevan {
namespace {

// Bitmap pixels need OPAQUE added to these colours, whose alpha byte is otherwise zero and would
// make them see-through.
constexpr std::uint32_t BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, OPAQUE = 0xFF000000;

// Compares red, green and blue separately, each within 3 steps, and ignores the alpha byte of the
// pixel: 0xFF7F0080 passes for 0x800080.
MATCHER_P(Shows, rgb, fmt::format("is about {:06X}", rgb)) {
    *result_listener << fmt::format("which is {:08X}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) <= 3;
    });
}

class Rendering : public SceneTest {
protected:
    Rendering() { stage().setSize(100, 100); }

    /// 20 by 20 units: a red border of 5 around `middle`.
    static TexturePtr framed(std::uint32_t middle = OPAQUE | GREEN) {
        // Two pixels make one unit, so the middle, pixels 10 to 29, covers units 5 to 14.
        Bitmap bitmap(40, 40, OPAQUE | RED);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                bitmap.at(x, y) = middle;
        return Texture::fromBitmap(bitmap);
    }
};

TEST_F(Rendering, ColourEffectsKeepToThePicturesShape) {
    stage().setColor(BLUE);
    // The last value is the red border after the effect, over blue where it blends. A tint of 0.8
    // leaves 255 * 0.2 = 0x33 of the red and adds 255 * 0.8 = 0xCC of green; grey spreads 255
    // evenly over three channels, 0x55 each.
    const std::tuple<const char*, void (*)(Node&), std::uint32_t> cases[] = {
        {"multiply", [](Node& n) { n.setColor(0x808080); }, 0x800000},
        {"tint", [](Node& n) { n.setColorTransform(ColorTransform::tint(GREEN, 0.8)); }, 0x33CC00},
        {"alpha", [](Node& n) { n.setAlpha(0.5); }, 0x800080},
        {"add", [](Node& n) { n.setBlendMode(BlendMode::Add); }, 0xFF00FF},
        {"grey", [](Node& n) { n.setGreyscale(true); }, 0x555555}};
    for (const auto& [name, apply, border] : cases) {
        const auto holder = gpuRoot().add<Sprite>();
        // The middle is fully transparent, so an effect that coloured the whole rectangle would
        // show at (10, 10) instead of the blue stage.
        holder->add<Image>(framed(0));
        apply(*holder);
        const Bitmap picture = screenshot();
        EXPECT_THAT(picture.at(2, 2), Shows(border)) << name;
        EXPECT_THAT(picture.at(10, 10), Shows(BLUE)) << name;
        // Without this the next case would blend with this picture rather than with the plain
        // stage.
        holder->dispose();
    }
}

TEST_F(Rendering, ALargeSlantedPictureShowsItsOwnPartOfAWideSheet) {
    stage().setSize(500, 500);
    const SheetPtr sheet = Sheet::painted(4000, 4, ART_SCALE, [] {
        Bitmap bitmap(4000, 4, OPAQUE | RED);
        // These 100 pixels run exactly to the end of row 1. All their neighbours are red, so
        // reading the wrong part of the sheet shows as red.
        std::fill_n(&bitmap.at(3900, 1), 100, OPAQUE | GREEN);
        return bitmap;
    });
    const auto image = gpuRoot().add<Image>(std::make_shared<Texture>(sheet, PixelRect{3900, 1, 100, 1}));
    image->setSize(450, 450);
    image->setSkewX(0.05);
    EXPECT_THAT(screenshot().at(200, 200), Shows(GREEN));
}

TEST(Bitmap, MultipliesTheAlphaIntoAnArea) {
    Bitmap sheet(4, 2);
    sheet.pixels = {0, 0, 0, 0, 0, 0xFF123456, 0x80FF4000, 0x00FFFFFF};
    // The area starts at column 1 of row 1, which leaves the last three pixels. In the
    // half-transparent one, 0x40 * 0x80 / 0xFF gives 0x20; the one with zero alpha loses its white
    // entirely.
    Bitmap part = sheet.cropped({1, 1, 3, 1});
    part.premultiply();
    EXPECT_THAT(part.pixels, testing::ElementsAre(0xFF123456, 0x80802000, 0));
}

/// The same file read by SDL's own decoder, as 0xAARRGGBB.
std::vector<std::uint32_t> decodedBySdl(const std::string& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> file(IMG_Load(path.c_str()), SDL_FreeSurface);
    // A failed load passes null on, and unique_ptr does not call its deleter for null, so the
    // caller simply gets an empty list.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface);
    if (!argb) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is counted in bytes and may include padding after the pixels, so rows are
        // found by byte offset and only the width is copied.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::byte*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    return pixels;
}

TEST(Bitmap, ReadsSheetsOfFewAndOfManyColoursAsAnotherDecoderDoes) {
    const TestRuntime runtime;
    // A monster's sheet keeps a palette with see-through entries; the atlases keep every colour.
    for (const std::string name :
         {"monsters/titan_forest.png", "monsters/abominable_gerald.png", "atlases/general.png"}) {
        const std::string path = assetPath(name);
        const std::optional<Bitmap> bitmap = Bitmap::load(path);
        ASSERT_TRUE(bitmap) << name;
        const std::vector<std::uint32_t> expected = decodedBySdl(path);
        ASSERT_EQ(bitmap->pixels.size(), expected.size()) << name;
        // SDL's surface keeps colour and alpha separate, so equality also requires that load()
        // does not premultiply.
        EXPECT_TRUE(bitmap->pixels == expected) << name;
    }
}

TEST(Bitmap, ACutOrMissingFileGivesNothing) {
    const TestRuntime runtime;
    std::ifstream whole(assetPath("monsters/titan_forest.png"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    const std::string cut = testing::TempDir() + "cut_sheet.png";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load() opens it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(Bitmap::load(cut));
    EXPECT_FALSE(Bitmap::load(testing::TempDir() + "no_such_sheet.png"));
}

TEST_F(Rendering, ANineSliceKeepsItsBorders) {
    const auto panel = gpuRoot().add<Image>(framed());
    // The 5-unit borders must keep their width while the middle stretches: green runs from x 5 to
    // 84 and from y 5 to 54. Plain scaling from 20 to 90 would widen the side borders to 22.5.
    panel->setSlice({5, 5, 5, 5});
    panel->setSize(90, 60);

    const Bitmap picture = screenshot();
    EXPECT_THAT((std::array{picture.at(4, 30), picture.at(5, 5), picture.at(84, 54), picture.at(85, 30),
                            picture.at(40, 59), picture.at(40, 60)}),
                testing::ElementsAre(Shows(RED), Shows(GREEN), Shows(GREEN), Shows(RED), Shows(RED), Shows(BLACK)));
}

TEST_F(Rendering, AMaskAndAClipRectangleCutTogetherAndTheClassicTreeLiesOnTop) {
    gpuRoot().addChild(Shape::rectangle(100, 100, BLUE));
    classicRoot().setPosition(10, 10);
    const auto content = classicRoot().addChild(Shape::rectangle(90, 90, GREEN));
    const auto mask = classicRoot().addChild(Shape::rectangle(90, 20, RED));
    mask->setY(20);
    content->setMask(mask);
    // With the root at (10, 10), the mask covers x 10 to 99 and y 30 to 49, and the clip x 10 to
    // 49. Only their overlap may be green. The point (50, 30) lies inside the mask alone, so blue
    // there also shows that the red mask itself is not drawn.
    content->setClipRect(Rect{0, 0, 40, 90});

    const Bitmap picture = screenshot();
    EXPECT_THAT(picture.at(49, 30), Shows(GREEN));
    for (const auto& [x, y] : {std::pair{50, 30}, {49, 29}, {49, 50}})
        EXPECT_THAT(picture.at(x, y), Shows(BLUE));
}

TEST_F(Rendering, AnAtlasFrameIsTrimmedMovedAndFadedInsideItsBox) {
    Bitmap sheet(40, 20, OPAQUE | RED);
    std::fill_n(&sheet.at(0, 10), 400, OPAQUE | GREEN);
    sheet.savePng(dataDir() / "sheet.png");
    // At scale 2, walk2 is 10 by 5 units, set at (10, 20) in a 50 by 40 box. The transform then
    // maps x 10 to 2 * 10 + 5 = 25 and x 20 to 45, so the picture fills x 25 to 44.
    const auto atlas = TextureAtlas::load(dataDir().write("sheet.xml", R"(
        <TextureAtlas imagePath="sheet.png" scale="2">
          <SubTexture name="walk2" x="0" y="10" width="20" height="10" frameX="-20" frameY="-40" frameWidth="100"
                      frameHeight="80" transform="2 0 0 1 5 0" alpha="0.5"/>
          <SubTexture name="walk1" x="0" y="0" width="20" height="10"/>
          <SubTexture name="wall" x="20" y="0" width="20" height="10"/>
        </TextureAtlas>)"));
    // Names come back sorted, although walk2 stands first in the file, and "wall" does not match
    // the prefix.
    EXPECT_THAT(atlas->names("walk"), testing::ElementsAre("walk1", "walk2"));
    EXPECT_EQ(TextureAtlas::load(dataDir() / "none.xml"), nullptr);

    EXPECT_EQ(gpuRoot().add<Image>(atlas->texture("walk2"))->bounds(), (Rect{0, 0, 50, 40}));
    const Bitmap picture = screenshot();
    EXPECT_THAT((std::array{picture.at(24, 22), picture.at(25, 20), picture.at(44, 24), picture.at(45, 22)}),
                testing::ElementsAre(Shows(BLACK), Shows(0x008000), Shows(0x008000), Shows(BLACK)));
}

TEST_F(Rendering, ARenderedTextureShowsTheNodeAsItWasThen) {
    stage().setColor(BLUE);
    const auto source = Shape::circle(10, {.fill = Color::fromRgb(RED, 0.5)});
    // The circle is centred on its own origin, so it is moved by its radius to fit the 20 by 20
    // texture. The later change to green must not reach the pixels already made.
    gpuRoot().add<Image>(Texture::fromNode(*source, 20, 20, Matrix::translation(10, 10)));
    source->setStyle({.fill = Color::fromRgb(GREEN)});

    const Bitmap picture = screenshot();
    EXPECT_THAT(picture.at(10, 10), Shows(0x800080));
    EXPECT_THAT(picture.at(1, 1), Shows(BLUE));
}

TEST_F(Rendering, AStencilShowsWhatWasWrittenAfterItsFirstUse) {
    const SheetPtr stencil = Sheet::stencil(8, 8, ART_SCALE);
    gpuRoot().add<Image>(std::make_shared<Texture>(stencil))->setColor(GREEN);
    // This first screenshot puts the still empty stencil to use, so the write below has to update
    // a sheet that has already been drawn.
    EXPECT_THAT(screenshot().at(2, 1), Shows(BLACK));

    const std::uint8_t solid[] = {255, 255, 255, 255};
    // The area is in pixels, two to a unit: (4, 2) with size 2 by 2 is the single unit at (2, 1).
    stencil->write({4, 2, 2, 2}, solid, 2);
    EXPECT_THAT(screenshot().at(2, 1), Shows(GREEN));
}

TEST_F(Rendering, RowsShareBatchesButNothingSinksBelowWhatItOverlaps) {
    const TexturePtr ground = framed();
    const TexturePtr label = framed(OPAQUE | BLUE);
    for (int row = 0; row < 5; ++row)
        for (const TexturePtr& texture : {ground, label})
            gpuRoot().add<Image>(texture)->setY(20 * row);
    // Rows do not overlap one another, so all five grounds can go into one batch and all five
    // labels into the next. Drawing strictly in order would switch texture ten times.
    EXPECT_EQ(drawCalls(), 2);

    // This ground covers the label of row 0. Joining the earlier ground batch would put it
    // underneath and leave blue at (10, 10), so it needs a third call.
    gpuRoot().add<Image>(ground);
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_THAT(screenshot().at(10, 10), Shows(GREEN));
}

TEST_F(Rendering, PixelsAreMadeOnceAndOnlyForWhatShows) {
    int paintings = 0;
    const auto image = gpuRoot().add<Image>(std::make_shared<Texture>(Sheet::painted(8, 8, ART_SCALE, [&] {
        ++paintings;
        return Bitmap(8, 8);
    })));
    // At x 200 the image is wholly outside the 100-unit stage.
    image->setX(200);
    screenshot();
    EXPECT_EQ(paintings, 0);

    image->setX(0);
    screenshot();
    screenshot();
    EXPECT_EQ(paintings, 1);
}

TEST_F(Rendering, PicturesDecodedAheadComeOutOnceEachWhoeverGetsToThemFirst) {
    // Atomic because a preloaded sheet may be painted on a different thread from the one that
    // draws. It is declared before the sheets, whose painters refer to it, so it is destroyed
    // after them.
    std::atomic<int> paintings = 0;
    std::vector<SheetPtr> sheets;
    for (int index = 0; index < 12; ++index) {
        sheets.push_back(Sheet::painted(8, 8, ART_SCALE, [&paintings, index] {
            ++paintings;
            return Bitmap(8, 8, OPAQUE | (index % 2 ? RED : GREEN));
        }));
        sheets.back()->preload();
    }
    // The last asked for is drawn first: the draw need not wait for the eleven before it.
    for (int index = 11; index >= 0; --index) {
        const auto image = gpuRoot().add<Image>(std::make_shared<Texture>(sheets[index]));
        EXPECT_THAT(screenshot().at(1, 1), Shows(index % 2 ? RED : GREEN)) << index;
        image->dispose();
    }
    // Twelve in all means that preloading and drawing never both painted the same sheet.
    EXPECT_EQ(paintings, 12);
}

}  // namespace
}  // namespace ostrevan
