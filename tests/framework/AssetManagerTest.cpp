/*
 * Checks how described files are loaded and turned into textures, reels and layouts. The fixture
 * writes small files to a temporary folder and registers descriptions for them; a test queues ids,
 * loads them and steps frames until the manager reports completion. Pictures from an atlas need
 * two assets, the sheet image and the XML that names its regions. Other tests cover missing files,
 * freeing short-term assets and the choice of paths.
 */
#include "framework/assets/AssetManager.h"
#include "core/data/StaticData.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "support/scene/TestScene.h"

#include <pugixml.hpp>

namespace ostrevan {
namespace {

// The values must match the keys "1" to "4" in the JSON below.
enum { SHEET = 1, FRAMES, MISSING, LAYOUT };

class Assets : public SceneTest {
protected:
    // Descriptions and the resource root have to be in place before a test makes an Asset by id or
    // loads one. Asset 3 is described, but no file is written for it.
    Assets() {
        StaticData::instance().fromJson(R"({"assets": {
            "1": {"folder": "f", "fileName": "sheet", "fileExtension": "png", "pivotX": 10, "version": 3},
            "2": {"folder": "f", "fileName": "sheet", "fileExtension": "xml"},
            "3": {"folder": "f", "fileName": "missing", "fileExtension": "png"},
            "4": {"folder": "f", "fileName": "Badge", "fileExtension": "xml"}}})");
        setResourceRoot(dataDir().path());
        dataDir().write("assets/f/Badge.xml", R"(<sprite><rect name="face" w="8" h="8"/></sprite>)");
        dataDir().write("assets/f/sheet.xml", R"(<TextureAtlas scale="2">
            <SubTexture name="coin2" x="20" y="0" width="20" height="20"/>
            <SubTexture name="coin1" x="0" y="0" width="20" height="20"/>
            <SubTexture name="gem" x="40" y="0" width="24" height="32"/></TextureAtlas>)");
        Bitmap(64, 32, 0xFFFFFFFF).savePng(dataDir() / "assets/f/sheet.png");
    }

    // Queues the ids, starts the load and steps frames, so that the assets are ready when it
    // returns.
    void load(std::initializer_list<int> ids, bool isShortTerm = false) {
        for (const int id : ids)
            assets.addAsset(Asset(id), 0, isShortTerm);
        assets.load();
        stepFrames();
    }

    AssetManager assets{"assets/"};
    int completions = 0;
    // Declared last because its initializer uses the manager and the lambda updates the counter;
    // members are initialized in order of declaration and destroyed in reverse.
    Connection onComplete = assets.completed.connect([this] { ++completions; });
};

TEST_F(Assets, CompletesOnceAndCutsPicturesFromOneSheet) {
    load({SHEET, FRAMES, SHEET});
    EXPECT_EQ(completions, 1);
    // The sheet was queued twice but is held once.
    EXPECT_EQ(assets.assets().size(), 2u);

    const ImagePtr gem = assets.getImageFromAtlas(SHEET, FRAMES, "gem");
    // The atlas has a scale of 2, so the 24 by 32 region measures 12 by 16, and the pivot of 10
    // moves its left edge to -10.
    EXPECT_EQ(gem->bounds(), (Rect{-10, 0, 12, 16}));
    EXPECT_EQ(gem->texture()->sheet(), assets.getTexture(SHEET)->sheet());
    // The name works as a prefix: "coin" collects coin1 and coin2.
    EXPECT_EQ(assets.getGpuReel(SHEET, FRAMES, "coin")->numFrames(), 2);

    assets.load();
    EXPECT_EQ(completions, 2) << "with nothing to load it completes before returning";
}

// A file that cannot be loaded still counts towards completion. Its texture is replaced by the
// error texture, but a name that the atlas lacks gives null, as does a reel from the missing
// sheet.
TEST_F(Assets, AMissingSheetGivesTheErrorTextureButAMissingFrameGivesNothing) {
    load({MISSING, SHEET, FRAMES});
    EXPECT_EQ(completions, 1);
    ASSERT_NE(assets.gpuErrorTexture, nullptr);
    EXPECT_EQ(assets.getTextureFromAtlas(MISSING, FRAMES, "gem"), assets.gpuErrorTexture);
    EXPECT_EQ(assets.getGpuReel(MISSING, FRAMES), nullptr);
    EXPECT_EQ(assets.getTextureFromAtlas(SHEET, FRAMES, "nothing"), nullptr);
    EXPECT_EQ(assets.getGpuReel(SHEET, FRAMES, "nothing"), nullptr);

    // Once this function is set, a reel that cannot be found comes from it instead of being null.
    assets.gpuErrorReelFunction = [&] { return std::make_shared<AtlasClip>(std::vector{assets.gpuErrorTexture}); };
    EXPECT_EQ(assets.getGpuReel(SHEET, FRAMES, "nothing")->texture(), assets.gpuErrorTexture);
}

TEST_F(Assets, ClearingShortTermAssetsFreesOnlyThose) {
    load({FRAMES});
    load({SHEET}, true);
    // A weak pointer does not keep the texture alive, so its expiry proves that the manager let go
    // of the last reference.
    const std::weak_ptr<const Texture> sheet = assets.getTexture(SHEET);

    assets.clearShortTermAssets();
    EXPECT_TRUE(sheet.expired());
    EXPECT_EQ(assets.getTexture(SHEET), assets.gpuErrorTexture);
    // The frames were loaded as long-term assets and survive the clearing.
    EXPECT_STREQ(assets.getXML(FRAMES)->first_child().name(), "TextureAtlas");
}

TEST_F(Assets, FindsFilesByVersionSecondaryPathAndInjection) {
    assets.setVersioning(true);
    assets.setSecondaryBasePaths("a/,b/");
    // With versioning on, version 3 of the description becomes the _v3 suffix. The queued asset
    // takes its address from a secondary path, while the path lookup below stays with the main
    // one.
    EXPECT_EQ(assets.addAsset(Asset(SHEET)).url, "b/f/sheet_v3.png");
    EXPECT_EQ(assets.getBasePathByAssetId(8), "assets/");
    EXPECT_EQ(assets.getPathForAsset(SHEET), "assets/f/sheet_v3.png");

    // Registers a file under an id straight from its full path, without the queue. The layout is
    // then found by its name without the extension, and another name gives null.
    assets.injectLoader(dataDir() / "assets/f/Badge.xml", LAYOUT, "Badge.xml");
    EXPECT_NE(assets.getClassInstance(LAYOUT, "Badge")->find("face"), nullptr);
    EXPECT_EQ(assets.getClassInstance(LAYOUT, "Other"), nullptr);
}

}  // namespace
}  // namespace ostrevan
