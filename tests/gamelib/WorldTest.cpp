/*
 * These tests run avatars, atlases, pictures and effects of the battle against a headless game and
 * look at the resulting scene nodes, textures and pointers. Time passes only as a test moves it:
 * the frames that run drive the fixture's juggler, which carries the animations and effects
 * forward. The factories and bitmap managers are singletons, whereas the canvas, the juggler and
 * the effects manager are made anew for each test. Sharing is checked by comparing pointers, and
 * release by weak pointers.
 */
#include "framework/assets/AssetManager.h"
#include "framework/assets/Atlases.h"
#include "gamelib/embed/ImageEmbeds.h"
#include "gamelib/world/Avatar.h"
#include "gamelib/world/BoneFactory.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/heroes/Hero.h"
#include "models/items/Item.h"
#include "models/zones/Zone.h"
#include "platform/io/Files.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/text/TextField.h"
#include "support/models/HeadlessGame.h"
#include "support/scene/TestScene.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// The game's real pictures and tables, and a juggler that runs with the frames.
class World : public SceneTest {
protected:
    World() {
        startHeadlessGame(realStaticData());
        for (const int id : {GENERAL_ATLAS.texture, GENERAL_ATLAS.xml})
            AssetManager::instance().injectLoader(assetPath(Asset(id).getUrl()), id, Asset(id).getUrl());
        // The members below are already built when this body runs, so the singleton gets a
        // finished juggler, the one of the current test.
        BoneFactory::instance().init(&juggler);
    }

    Juggler juggler;
    SpritePtr canvas = gpuRoot().add<Sprite>();
    GpuEffectsManager effects{canvas, juggler};
    // Declared last and so destroyed first, before the juggler that its callback reaches through
    // `this`.
    Connection ticking = runtime().animate.connect([this](double seconds) { juggler.advanceTime(seconds); });
};

TEST_F(World, AnAvatarFlinchesBackToIdleAndHoldsItsDeath) {
    Monster monster(2, 1);
    const auto avatar = generateAvatar(monster);
    const AtlasClipPtr idle = avatar->curAnimation();

    avatar->playGetHit();
    EXPECT_NE(avatar->curAnimation(), idle);
    EXPECT_EQ(avatar->curAnimation()->currentFrame(), 1);
    // The duration is in seconds, while `advance` takes milliseconds.
    advance(1000 * avatar->getAnimationDuration(AvatarAnimations::GET_HIT));
    EXPECT_EQ(avatar->curAnimation(), idle);

    monster.die();
    // An attack asked of a dead monster must not replace the death clip, which stays on its last
    // frame instead of giving way to idle.
    avatar->playAttack();
    advance(3000);
    EXPECT_TRUE(avatar->curAnimation()->isComplete());
    EXPECT_EQ(avatar->display()->numChildren(), 1);
}

TEST_F(World, EmptyingTheAtlasCacheLeavesADyingMonsterItsSheet) {
    BoneFactory& cache = BoneFactory::instance();
    Monster dying(1, 1);
    const auto avatar = generateAvatar(dying);
    dying.die();
    // Weak pointers, since a strong one held here would itself keep the atlas or sheet alive and
    // spoil the checks below.
    const std::weak_ptr<const TextureAtlas> atlas = cache.getAtlas(dying);
    const std::weak_ptr<Sheet> sheet = atlas.lock()->sheet();

    // With monster 1 these make fifteen atlases, which the cache still holds; asking for the
    // sixteenth makes it let go of the first. The sheet outlives its atlas for as long as the
    // avatar shows it.
    for (int id = 2; id <= 15; ++id)
        cache.getAtlas(Monster(id));
    EXPECT_FALSE(atlas.expired());
    cache.getAtlas(Monster(16));
    EXPECT_TRUE(atlas.expired());
    EXPECT_FALSE(sheet.expired());

    dying.dispose();
    stepFrames();
    EXPECT_TRUE(sheet.expired());
}

TEST_F(World, AMonsterThatLacksEitherFileGetsTheWholeFallback) {
    const auto install = [&](const std::string& name, const std::string& as) {
        dataDir().write("assets/monsters/" + as, *readFile(assetPath("monsters/" + name)));
    };
    install("dollop.png", "dollop.png");
    install("dollop.xml", "dollop.xml");
    // Monster 2 gets only a picture, monster 3 only a table and monster 4 neither. Half a pair
    // must not be combined with the other half of the fallback.
    install(Monster(2).mobileAsset() + ".png", Monster(2).mobileAsset() + ".png");
    install(Monster(3).mobileAsset() + ".xml", Monster(3).mobileAsset() + ".xml");
    setResourceRoot(dataDir().path());

    const TextureAtlasPtr fallback = MonsterEmbeds::getAtlas(Monster(1));
    // Without this, null sheets would equal each other and the loop would pass with nothing
    // loaded.
    ASSERT_NE(fallback->sheet(), nullptr);
    for (const int id : {2, 3, 4})
        EXPECT_EQ(MonsterEmbeds::getAtlas(Monster(id))->sheet(), fallback->sheet()) << id;
}

TEST_F(World, AJointedFigureComesOnceItIsPrepared) {
    BoneFactory& cache = BoneFactory::instance();
    const Monster jointed(2);
    Layout::define(jointed.mobileAsset(), R"(<clip labels="idle get_hit die"/>)");
    // The first request answers null and the next one, with no frame between, the figure, so a
    // caller must cope with null and ask again.
    EXPECT_EQ(cache.getMonsterArmature(jointed), nullptr);
    EXPECT_NE(cache.getMonsterArmature(jointed), nullptr);
    cache.prepZone(Zone(1));
    EXPECT_EQ(cache.getMonsterArmature(Monster(3)), nullptr);
}

TEST_F(World, AGildedHeroShowsItsGildedPortrait) {
    Hero hero(3);
    const auto sheetOf = [](const ImagePtr& image) { return image->texture()->sheet(); };
    const SheetPtr plain = sheetOf(HeroEmbeds::getHeroAvatar(hero));
    const SheetPtr gilded = sheetOf(HeroEmbeds::getHeroAvatar(hero, true));
    EXPECT_NE(plain, gilded);
    hero.epicLevel = 1;
    // The hero's own epic level now chooses the gilded portrait without the flag, while the plain
    // getter disregards it.
    EXPECT_EQ(sheetOf(HeroEmbeds::getHeroAvatar(hero)), gilded);
    EXPECT_EQ(sheetOf(HeroEmbeds::getPlainAvatar(hero)), plain);
}

TEST_F(World, LibraryClipsAreDrawnOnceAtTheirSizes) {
    SkarvinBitmapManager& bitmaps = SkarvinBitmapManager::instance();
    bitmaps.loadAll();
    EXPECT_EQ(bitmaps.getAttention()->bounds(), (Rect{-18, -18, 36, 36}));
    EXPECT_EQ(bitmaps.getCleave()->totalFrames(), 24);
    EXPECT_EQ(bitmaps.getOstrevanTile(Zone(4))->currentFrame(), 4);

    const BitmapAnimationPtr card = bitmaps.getAncient(7);
    EXPECT_EQ(card->bounds(), (Rect{0, 0, 140, 200}));
    // Two clips of the same ancient share one texture, so the card is drawn once; another ancient
    // has its own.
    EXPECT_EQ(card->bitmap()->texture(), bitmaps.getAncient(7)->bitmap()->texture());
    EXPECT_NE(card->bitmap()->texture(), bitmaps.getAncient(8)->bitmap()->texture());

    EXPECT_EQ(bitmaps.getRandomHit(), nullptr);
    EXPECT_EQ(bitmaps.getTileDisplayBitmap(Zone(1)), nullptr);
    EXPECT_EQ(bitmaps.getTileGpuImage(Zone(1)), nullptr);
}

// Joined without a separator, "Band1" with 2 and "Band" with 12 both read "Band12", so a key built
// that way would give the second item the first one's picture.
TEST_F(World, ItemPicturesWhosePrefixAndFrameRunTogetherStayApart) {
    const auto pictureOf = [](int imageId, const std::string& prefix, int frame) {
        Layout::define(prefix, R"(<clip frames="items/Ring"/>)");
        StaticData::instance().setCell("itemImages", imageId, "imagePrefix", prefix);
        StaticData::instance().setCell("itemImages", imageId, "imageFrame", frame);
        Item item;
        item.imageId = imageId;
        return SkarvinBitmapManager::instance().getItem(item)->bitmap()->texture();
    };
    EXPECT_NE(pictureOf(1, "Band1", 2), pictureOf(2, "Band", 12));
}

TEST_F(World, FloatersAndSparksComeAndGoUnlessSwitchedOff) {
    const auto floaters = std::static_pointer_cast<Sprite>(canvas->childAt(0));
    const auto showAll = [&] {
        effects.showClickDamage({320, 600}, 1234567, true);
        effects.showGoldGain({320, 600}, 25);
        effects.addHitEffect({320, 600});
        // The floater layer is itself a child of the canvas, hence the minus one. The sum of 3 is
        // two floating texts and one hit effect.
        return floaters->numChildren() + canvas->numChildren() - 1;
    };
    EXPECT_EQ(showAll(), 3);
    // Thousands are cut off, not rounded: 1,234,567 would otherwise read 1,235K.
    EXPECT_EQ(std::static_pointer_cast<TextField>(floaters->childAt(0))->text(), "1,234K");
    advance(1000);
    ASSERT_EQ(floaters->numChildren(), 1);
    EXPECT_EQ(std::static_pointer_cast<TextField>(floaters->childAt(0))->text(), "+25");
    // Lets the gold text go too, so that the counts below start from nothing.
    advance(250);

    effects.showFloaters(false);
    EXPECT_EQ(showAll(), 0);
    // Switched on again so that the last count depends on `allVisualEffects` alone.
    effects.showFloaters();
    effects.allVisualEffects = false;
    EXPECT_EQ(showAll(), 0);
}

TEST_F(World, OneLevelUpBurstMovesAboutAndSurvivesItsRow) {
    const SpritePtr first = gpuRoot().add<Sprite>(), second = gpuRoot().add<Sprite>();
    effects.addLevelUpEffect(first, {});
    advance(200);
    // The burst is one shared node: giving it to the second row takes it out of the first.
    effects.addLevelUpEffect(second, {});
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(second->numChildren(), 1);

    // Disposing the row that holds the burst must not leave it unusable: the next call has to show
    // living particles again.
    second->dispose();
    effects.addLevelUpEffect(first, {});
    advance(200);
    EXPECT_GT(std::static_pointer_cast<ParticleSystem>(first->childAt(0))->numParticles(), 0);
    advance(3000);
    EXPECT_EQ(first->numChildren(), 0);
}

TEST_F(World, TheOutsidersEyeFliesWithoutVisualEffectsButNotWithoutItsRow) {
    effects.allVisualEffects = false;
    const SpritePtr row = gpuRoot().add<Sprite>(), closed = gpuRoot().add<Sprite>();
    int arrivals = 0;
    for (const SpritePtr& container : {row, closed})
        effects.addOutsiderLevelUpEffect(container, *canvas, {400, 50}, [&] { ++arrivals; });
    // This row goes while its eye is still in flight, so its callback must not run, and only the
    // open row counts an arrival.
    closed->dispose();
    advance(1300);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(row->numChildren(), 0);
}

}  // namespace
}  // namespace ostrevan
