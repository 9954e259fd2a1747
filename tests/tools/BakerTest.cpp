/*
 * Tests the art baker from its parts up to whole bakes. The first tests call substitution, path
 * parsing, packing and colour reduction directly. The rest use the Baking fixture: they write
 * sources into a temporary content folder, run a bake and look at the files it leaves or at its
 * complaint. Sources are in design units, which bakeScale turns into pixels.
 */
#include "art/Atlas.h"
#include "art/Monster.h"
#include "art/Paletted.h"
#include "art/Shapes.h"
#include "bake/Bake.h"
#include "support/runtime/TempDir.h"

#include <gmock/gmock.h>

namespace ostrevan::baker {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// With i = 3, {1+i*2} gives 7, and {10-i-2} gives 5 only if subtraction groups from the left. A
// plain $name ends at an underscore or a dot, comparisons give 1 or 0, and sin takes degrees. keys
// spreads its values evenly over 0 to 1, so .75 lies halfway between 10 and 20.
TEST(BakerVariables, ReplacesNamesAndEvaluatesExpressions) {
    const Variables variables{{"skin", "green"}, {"i", "3"}};
    for (auto [text, result] : std::initializer_list<std::pair<const char*, const char*>>{
             {"$skin.shade", "green.shade"},
             {"$skin_gold ${skin}ish", "green_gold greenish"},
             {"M{1+i*2} {-(i-1)/4}", "M7 -0.5"},
             {"{10-i-2} {i%2} {i>2} {$i<2}", "5 1 1 0"},
             {"{sin(30)} {max(1, i, 2)} {keys(.75, 0, 10, 20)}", "0.5 3 15"}})
        EXPECT_EQ(substitute(text, variables), result) << text;
    for (const char* faulty : {"$hat", "{i+}", "{skin}", "{1/0}", "{i", "{tan(1)}"})
        EXPECT_THROW(substitute(faulty, variables), std::runtime_error) << faulty;
}

// The bounds show whether shorthand was read correctly. In the first path the extra pair after m
// is a line, and l after z sets out from 10 10 again and reaches 10 0. T and s mirror the control
// point before them, so the curve dips as far as it rose. In the last path the arc flags 1 and 0
// run together with the number after them.
TEST(BakerShapes, FollowsEveryPathCommand) {
    struct Case {
        const char* data;
        Box bounds;
    };
    for (auto [data, bounds] : std::initializer_list<Case>{{"m10 10 20 0v5h-25z l0-10", {{5, 0}, {25, 15}}},
                                                           {"M0 0Q10-20 20 0T40 0", {{0, -10}, {40, 20}}},
                                                           {"M0 0C0-20 10-20 10 0s10 20 10 0", {{0, -15}, {20, 30}}},
                                                           {"M0 0A10 5 0 0 1 20 0", {{0, -5}, {20, 5}}},
                                                           {"M10 0a10 10 0 10-10 10", {{-10, -10}, {20, 20}}}}) {
        const Box found = parsePath(data).bounds();
        EXPECT_LT((found.corner - bounds.corner).length() + (found.size - bounds.size).length(), 0.1) << data;
    }
    for (const char* faulty : {"M0 0L5", "M0 0Z 4 4", "M0 0X1 1", "1 1"})
        EXPECT_THROW(parsePath(faulty), std::runtime_error) << faulty;
}

TEST(BakerPacking, KeepsFramesApartAndWithinTheLargestSheet) {
    std::vector<PixelRect> sizes;
    // Widths run from 5 to 194 and heights from 5 to 144, the same on each run; frame 1 is 42 by
    // 58.
    for (int i = 0; i < 150; ++i)
        sizes.push_back({0, 0, 5 + i * 37 % 190, 5 + i * 53 % 140});
    const auto [width, height, places] = pack(sizes, 2);
    for (const PixelRect& a : places) {
        EXPECT_TRUE(a.x >= 2 && a.y >= 2 && a.x + a.width + 2 <= width && a.y + a.height + 2 <= height);
        // Each frame keeps a margin of 2, so two frames need 4 between them: one that starts at 14
        // clears one that ends at 10, but 13 would touch. A frame touches itself, hence the count
        // of 1.
        const auto touches = [&](const PixelRect& b) {
            return a.x < b.x + b.width + 4 && b.x < a.x + a.width + 4 && a.y < b.y + b.height + 4 &&
                   b.y < a.y + a.height + 4;
        };
        EXPECT_EQ(std::ranges::count_if(places, touches), 1);
    }
    EXPECT_THROW(pack({{0, 0, 3000, 3000}, {0, 0, 3000, 3000}}, 2), std::runtime_error);
}

TEST(BakerPalette, KeepsFewColoursExactlyAndManyCloseWithOpaqueStayingOpaque) {
    const auto differs = [](Image::Pixel a, Image::Pixel b) {
        return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                         std::abs(a.alpha - b.alpha)});
    };
    TempDir directory;
    // 3 shades fit into the palette and must come back exactly. 600 shades give at least 160
    // greens and 200 shadow alphas, more than 256 entries can hold, so a channel may then be off
    // by up to 3.
    for (const int shades : {3, 600}) {
        // A ramp of opaque greens over a ramp of a translucent shadow, and clear pixels of some colour.
        Image image(shades, 3);
        for (int x = 0; x < shades; ++x) {
            image.at(x, 0) = {uint8_t(40 + x * 150 / shades), uint8_t(90 + x * 160 / shades), 30, 255};
            image.at(x, 1) = {42, 26, 51, uint8_t(10 + x * 200 / shades)};
            image.at(x, 2) = {200, 10, 10, 0};
        }
        const PalettedImage reduced = reduceColours(image);
        EXPECT_LE(reduced.palette.size(), 256u);
        const Path file = Path(directory.path()) / "sheet.png";
        writePng(reduced, file);
        const Image read = Image::readPng(file);
        for (int x = 0; x < shades; ++x) {
            for (int y = 0; y < 2; ++y) {
                const Image::Pixel kept = read.at(x, y);
                EXPECT_EQ(differs(kept, reduced.at(x, y)), 0) << "the file holds what was reduced";
                EXPECT_LE(differs(kept, image.at(x, y)), shades < 256 ? 0 : 3) << x << " " << y;
            }
            // The tolerance above would let an alpha of 252 pass, so opaque pixels are checked on
            // their own.
            EXPECT_EQ(read.at(x, 0).alpha, 255);
            // Indices lie row by row, so 2 * shades + x is a pixel of the clear row.
            EXPECT_EQ(reduced.indices[static_cast<size_t>(2 * shades + x)], 0) << "clear is entry 0";
        }
    }
}

class Baking : public testing::Test {
protected:
    // Two tones are red and the third is blue, so a red of 0 marks the shade, and the material
    // itself brings no green.
    Baking() { source("palettes/test.xml", R"(<palette><material name="test" tones="#f00 #f00 #00f"/></palette>)"); }

    void source(const std::string& name, const std::string& text) { writeFile(folders.content / "art" / name, text); }

    /// The attributes of an atlas entry; none if there is no such frame.
    Variables frame(const std::string& atlas, const char* name) const {
        const auto document = readXml(folders.assets / (atlas + ".xml"));
        Variables attributes;
        for (const auto attribute : document.document_element().find_child_by_attribute("name", name).attributes())
            attributes[attribute.name()] = attribute.value();
        return attributes;
    }

    // root is built from directory and folders from root, so the three must stay declared in this
    // order.
    TempDir directory;
    Path root = directory.path();
    BakeFolders folders{root / "content", root / "assets", root / "cache"};
};

// The block spans x 10 to 50 and its mirror image -50 to -10, so their centres are 30 and -30.
// Both must be red at the left and blue at the right, because the shading does not flip with the
// shape.
TEST_F(Baking, ShadeStaysAtTheLowerRightOfAMirroredPart) {
    source("parts/shapes.svg", R"(<frames><def name="block" m="#0f0">
        <rect x="10" y="-20" width="40" height="40" mat="$m" ink="0"><slot/></rect></def></frames>)");
    source("images/pair.svg", R"(<svg size="120 60" origin="center">
        <part src="shapes/block" m="test" mirror="1"><rect x="28" y="-90" width="4" height="180" fill="#fff"/></part></svg>)");
    bake(folders);

    const Image image = Image::readPng(folders.assets / "images/pair.png");
    const auto at = [&](int x, int y) { return image.at((60 + x) * bakeScale, (30 + y) * bakeScale); };
    for (const int centre : {-30, 30}) {
        EXPECT_EQ(at(centre - 18, -10).red, 255);
        EXPECT_EQ(at(centre + 18, -10).red, 0);
        EXPECT_EQ(at(centre, 0).green, 255) << "the marking";
        // The marking is 180 high but the block ends at y 20, so 25 lies outside it.
        EXPECT_EQ(at(centre, 25).alpha, 0) << "the marking is clipped";
    }
    // The right-hand block begins at 60 + 10 = 70, so this is the last pixel before its edge.
    const Image::Pixel outside = image.at(70 * bakeScale - 1, 20 * bakeScale);
    EXPECT_TRUE(outside.alpha == 0 && outside.red == 255) << "colour bleeds past the edge";
}

TEST_F(Baking, AtlasEntriesCarryTrimSliceAndMovement) {
    source("atlases/ui/all.svg", R"(<frames size="40 40">
        <frame name="panel" slice="1 2 3 4"><rect x="10" y="10" width="5" height="5"/></frame>
        <frame name="pop##" count="2" first="1" origin="20 30" grow="{1+f}" alpha="{1-t}"><rect width="5" height="5"/></frame>
        </frames>)");
    bake(folders);

    auto panel = frame("atlases/ui", "panel"), first = frame("atlases/ui", "pop01"),
         last = frame("atlases/ui", "pop02");
    // A slice is scaled by 2 like the picture. The sliced frame stays untrimmed at 40 * 2 = 80,
    // though its drawing is only 5 wide.
    EXPECT_EQ(panel["slice"], "2 4 6 8");
    EXPECT_EQ(panel["width"], "80");
    // The square of 5 becomes 10 pixels, and 12 with a margin of 1 on each side. The origin 20 30
    // falls on pixel 40 60; less the margin that is 39 59, written as a negative offset.
    EXPECT_EQ(first["frameX"] + ' ' + first["frameY"] + ' ' + first["frameWidth"] + ' ' + first["width"],
              "-39 -59 80 12");
    // The second frame has f = 1 and t = 0.5. Growing by 2 about the origin 20 30 shifts it by 20
    // - 2 * 20 = -20 and 30 - 2 * 30 = -30.
    EXPECT_EQ(last.extract("transform").mapped(), "2 0 0 2 -20 -30");
    EXPECT_EQ(last.extract("alpha").mapped(), "0.5");
    last["name"] = "pop01";
    EXPECT_EQ(last, first) << "both show one region";
}

TEST_F(Baking, AFontSlashesItsZeroSoThatItIsNeverTheLetterO) {
    source("fonts/digits.xml",
           R"(<font face="League Spartan Heavy" size="40" ink="3" drop="1" top="#fff" bottom="#fff"/>)");
    bake(folders);

    const Image sheet = Image::readPng(folders.assets / "atlases/fonts.png");
    const auto region = frame("atlases/fonts", "digits");
    const auto letters = readXml(folders.assets / "fonts/digits.xml");
    // The ring of the letter is hollow in the middle, inked or clear; the zero's slash crosses it there in the letter's
    // own colour.
    const auto middle = [&](const char* code) {
        // Code 79 is O and 48 is 0. A letter's x and y count from the font's region, so the
        // region's own place in the sheet is added.
        const auto letter = letters.document_element().child("chars").find_child_by_attribute("id", code);
        return sheet.at(
            std::stoi(region.at("x")) + letter.attribute("x").as_int() + letter.attribute("width").as_int() / 2,
            std::stoi(region.at("y")) + letter.attribute("y").as_int() + letter.attribute("height").as_int() / 2);
    };
    // Alpha counts too, because a clear pixel may hold colour bled from its neighbours.
    const auto isLetterColour = [](Image::Pixel pixel) { return pixel.red > 200 && pixel.alpha > 200; };
    EXPECT_FALSE(isLetterColour(middle("79"))) << "O";
    EXPECT_TRUE(isLetterColour(middle("48"))) << "0";
}

TEST_F(Baking, AMonsterPlaysItsPosesAndFadesAway) {
    source("monsters/blob.svg", R"(<svg><rect pose="!hurt defeated" y="-10" width="10" height="10"/>
        <rect pose="hurt" y="-10" width="20" height="10"/><rect pose="defeated" y="-10" width="30" height="10"/></svg>)");
    bake(folders);

    // The drawings are 10, 20 and 30 wide; doubled, with a margin of 1 on each side, they give 22,
    // 42 and 62, so the width tells which pose was drawn.
    for (auto [name, width] : {std::pair{"idle_2_0001", "22"}, {"dmg_2_0001", "42"}, {"ded_2_0001", "62"}}) {
        auto entry = frame("monsters/blob", name);
        EXPECT_EQ(entry["width"], width) << name;
        const auto m = numbers(entry["transform"]);
        ASSERT_EQ(m.size(), 6u);
        // The transform has to map the point of the feet onto itself, or the monster would slide
        // between frames.
        const Point feet = parsePair(monsterFeet);
        EXPECT_LT((Matrix{m[0], m[1], m[2], m[3], m[4], m[5]} * feet - feet).length(), 0.1) << name;
    }
    const auto document = readXml(folders.assets / "monsters/blob.xml");
    EXPECT_STREQ(document.select_node("//SubTexture[starts-with(@name,'ded_2')][last()]/@alpha").attribute().value(),
                 "0");
}

TEST_F(Baking, RedoesOnlyWhatChangedAndTidiesUp) {
    const auto renderedFrames = [&] { return filesBelow(folders.cache / "frames").size(); };
    const auto bakeAgain = [&] { return bakeIfTouched(folders, "baker"); };
    source("parts/dot.svg", R"(<svg><circle r="5"/></svg>)");
    source("atlases/ui/a.svg", R"(<svg size="9"><part src="dot"/></svg>)");
    source("atlases/ui/b.svg", R"(<svg size="9"><circle r="7"/></svg>)");
    source("images/c.svg", R"(<svg size="9"><circle r="8"/></svg>)");
    writeFile(folders.assets / "layouts/Other.xml", "not the baker's");
    EXPECT_EQ(bakeAgain(), 2u);
    // Calls bake itself, so the 0 is not merely bakeIfTouched finding nothing to do.
    EXPECT_EQ(bake(folders), 0u);
    const std::string before = readFile(folders.assets / "atlases/ui.png");

    source("parts/dot.svg", R"(<svg><circle r="2.5"/></svg>)");
    // Only the atlas that uses dot is redone. The old frame of a makes way for its new one, so the
    // cache still holds three.
    EXPECT_EQ(bakeAgain(), 1u);
    EXPECT_EQ(renderedFrames(), 3u);
    const std::string after = readFile(folders.assets / "atlases/ui.png");
    EXPECT_NE(after, before);

    fs::remove(folders.assets / "atlases/ui.png");
    // A lost output comes back without counting as redone.
    EXPECT_EQ(bakeAgain(), 0u);
    EXPECT_EQ(readFile(folders.assets / "atlases/ui.png"), after);

    fs::remove(folders.content / "art/images/c.svg");
    fs::remove_all(folders.cache);
    fs::remove(folders.assets / "atlases/ui.png");
    bakeAgain();
    EXPECT_EQ(readFile(folders.assets / "atlases/ui.png"), after) << "a clean bake gives the same bytes";
    EXPECT_FALSE(fs::exists(folders.assets / "images/c.png"));
    EXPECT_TRUE(fs::exists(folders.assets / "layouts/Other.xml"));
}

// Each round overwrites the same bad.svg, so only one fault is present at a time.
TEST_F(Baking, SaysWhatIsWrongWithASource) {
    for (auto [text, complaint] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<svg size='9'>\n<g></svg>", "bad.svg:2"},
             {"<svg/>", "needs a size"},
             {"<svg size='9'><part src='hat'/></svg>", "no part \"hat\""},
             {"<svg size='9'><circle r='3' mat='tweed'/></svg>", "\"tweed\" is no material"},
             {"<svg size='9'><def name='a'><part src='a'/></def><part src='a'/></svg>", "includes itself"},
             {"<frames size='9'><frame name='a'/><frame name='a'/></frames>", "two frames are named \"a\""}}) {
        source("atlases/ui/bad.svg", text);
        EXPECT_THAT([&] { bakeIfTouched(folders, "baker"); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace ostrevan::baker
