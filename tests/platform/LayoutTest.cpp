/*
 * Builds clips from layout XML and checks sizes, names, frames and error messages. Layouts, themes
 * and atlases that a test needs are written to its data folder first, since build() looks them up
 * there when it creates the clip. The markup in the test itself is defined under the name "Trial",
 * which is why that name shows up in error messages.
 */
#include "platform/scene/layout/Layout.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/text/TextField.h"
#include "support/scene/TestScene.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using namespace testing;

class Layouts : public SceneTest {
protected:
    // Makes the test's own folder the root under which assets/layouts and assets/atlases are
    // searched.
    Layouts() { setResourceRoot(dataDir().path()); }

    static ClipPtr build(std::string_view xml) {
        Layout::define("Trial", xml);
        return Layout::create("Trial");
    }
};

TEST_F(Layouts, IncludesTakeParametersOverridesAndChildren) {
    // Gives every layout of this test the names margin and ink, which Dialog and Label use without
    // defining them.
    dataDir().write("assets/layouts/Theme.xml", R"(<sprite><numbers margin="20"/><strings ink="#102030"/></sprite>)");
    dataDir().write("assets/layouts/Label.xml", R"(<text size="30" color="{ink}"/>)");
    // A button's own numbers are defaults that an include may override, and h follows the width in
    // force: 160 wide makes 40 high. The label is built only if its text is not empty.
    dataDir().write("assets/layouts/Button.xml", R"(
        <clip anchor="center">
          <numbers w="200" h="w/4"/><strings label=""/>
          <rect w="w" h="h"/>
          <Label if="{label}" name="textField" w="w" h="h" size="h/2">{label}!</Label>
        </clip>)");
    dataDir().write("assets/layouts/Dialog.xml",
                    R"(<sprite><numbers w="500" h="400"/><rect name="bg" w="w" h="h"/></sprite>)");

    const ClipPtr dialog = build(R"xml(
        <Dialog h="300">
          <Button name="okButton" x="w/2" y="h - margin" w="(w - 100) / 2.5" label="Yes"/>
          <repeat count="2"><Button name="extra{i+1}" x="-i*10"/></repeat>
        </Dialog>)xml");

    // The include's height of 300 replaces the default 400, while the width stays 500.
    EXPECT_EQ(dialog->childAt(0)->bounds(), (Rect{0, 0, 500, 300}));
    // The width is (500 - 100) / 2.5 = 160. The anchor is the centre, at x = 250 and y = 300 - 20
    // = 280, so the corner lies at 250 - 80 = 170 and 280 - 20 = 260.
    EXPECT_EQ(dialog->child("okButton")->bounds(), (Rect{170, 260, 160, 40}));
    const auto label = dialog->child<TextField>("okButton.textField");
    EXPECT_EQ(std::tuple(label->text(), label->format().size, label->format().color),
              std::tuple("Yes!", 20, 0x102030U));
    // The counter i starts at 0, so the second copy is named extra2 and stands at -1 x 10.
    EXPECT_EQ(dialog->child("extra2")->x(), -10);
    // That button has no label, hence no text field: find() answers null, whereas child() throws,
    // as it also does for a node of another type.
    EXPECT_EQ(dialog->find("extra2.textField"), nullptr);
    EXPECT_THROW(dialog->child<TextField>("bg"), std::out_of_range);
}

TEST_F(Layouts, FramesChooseAmongTheChildren) {
    const ClipPtr chest = build(R"(
        <clip show="open">
          <rect w="1" h="50" in="1 open"/>
          <frame><rect name="lid" w="10" h="1"/></frame>
          <frame label="open"><rect name="lid" w="20" h="1"/></frame>
          <frame><rect name="dust" w="30" h="1"/></frame>
        </clip>)");

    // The tall bar belongs to frames 1 and "open", so this second frame measures 20 by the lid and
    // 50 by the bar.
    EXPECT_EQ(chest->bounds(), (Rect{0, 0, 20, 50}));
    // Two frames have a lid; the name leads to the one in the frame that is showing.
    EXPECT_EQ(chest->child("lid")->width(), 20);
    // Children of other frames can be found too, though they do not count in the bounds.
    EXPECT_NE(chest->find("dust"), nullptr);
    // A number past the end stops at the last frame, where only the dust is left.
    chest->gotoAndStop(99);
    EXPECT_EQ(chest->bounds(), (Rect{0, 0, 30, 1}));
}

TEST_F(Layouts, PicturesOfAPrefixBecomeNumberedOrLabelledFramesAndMissingOnesAreLogged) {
    dataDir().write("assets/atlases/library.xml", R"(
        <TextureAtlas imagePath="library.png" scale="2">
          <SubTexture name="Card0001" width="2" height="2"/><SubTexture name="Card0007" width="14" height="2"/>
          <SubTexture name="flag_de" width="4" height="2"/><SubTexture name="flag_fr" width="6" height="2"/>
        </TextureAtlas>)");
    Bitmap(16, 16).savePng(dataDir() / "assets/atlases/library.png");
    // Has to exist before the build to catch what that logs.
    const LogCapture log;

    const ClipPtr all = build(R"(
        <sprite>
          <clip name="card" frames="library/Card" show="7"/>
          <clip name="flag" frames="library/flag_" show="fr"/>
          <image name="bg" src="nowhere/panel" w="300" h="200"/>
        </sprite>)");

    // Show picks the picture by the number in its name, not by its place: Card0007 is 14 pixels
    // wide, which at scale 2 makes 7.
    EXPECT_EQ(all->child("card")->width(), 7);
    EXPECT_EQ(all->child("flag")->width(), 3);
    // A picture that cannot be found keeps the room its layout gave it.
    EXPECT_EQ(all->child("bg")->width(), 300);
    EXPECT_TRUE(log.contains("nowhere/panel"));
}

TEST_F(Layouts, AMistakeSaysWhereItIs) {
    // Each markup is paired with a part of the message it must cause. The first one spells out the
    // whole path from the layout down to the attribute.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprite><rect colour="#000000"/></sprite>)", "<Trial> <sprite> <rect> 'colour' means nothing"},
        {R"(<sprite><Nothing/></sprite>)", "<Nothing> there is no such layout"},
        {R"(<sprite><Trial/></sprite>)", "includes itself"},
        {R"(<sprite x="3 +"/>)", "'3 +' is not a number"},
        {R"(<sprite x="w"/>)", "'w' is not a known number"},
        {R"(<sprite tint="red"/>)", "'tint' must be"},
        {R"(<clip><rect in="over"/></clip>)", "'over' is no frame"},
        {R"(<sprite>)", "malformed"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { build(mistake.first); }, ThrowsMessage<std::exception>(HasSubstr(mistake.second)));
}

}  // namespace
}  // namespace ostrevan
