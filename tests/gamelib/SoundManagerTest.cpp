/*
 * Checks which effects and music tracks sound, and how loud, as effects repeat, zones change,
 * settings switch and the app pauses. The tests ask the audio layer what is sounding while
 * simulated time runs. Silent ten-second files stand behind every effect, so a sound lasts until a
 * test lets that time pass.
 */
#include "framework/assets/AssetManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/zones/Zone.h"
#include "support/models/HeadlessGame.h"
#include "support/runtime/TestRuntime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sounding = Audio::Sounding;

constexpr double EFFECT = SkarvinSoundManager::EFFECT_VOLUME;
constexpr double MUSIC = SkarvinSoundManager::MUSIC_VOLUME;

/// Ten seconds of silence: a thousand one-byte samples a second.
std::string silentWav() {
    using namespace std::string_literals;
    // The header holds zero bytes, which the s suffix keeps; a plain C string would end at the
    // first. It also states the data length, so it must change together with the 10'000.
    return "RIFF\x34\x27\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xE8\3\0\0\xE8\3\0\0\1\0\x08\0data\x10\x27\0\0"s +
           std::string(10'000, '\x80');
}

class SoundManager : public RuntimeTest {
protected:
    SoundManager() {
        // The members below are set up before this body runs, so the static data is already
        // loaded. Each effect's asset gets its file before the sound manager starts.
        for (const auto& [id, effect] : StaticData::instance().getAll<SoundEffect>()) {
            const std::string file = effect->asset()->fileName() + ".wav";
            AssetManager::instance().injectLoader(dataDir().write(file, silentWav()), effect->assetId(), file);
        }
        sounds.init(user);
    }

    static std::vector<Sounding> sounding() { return Audio::instance().sounding(); }

    void enterZone(int height) {
        user.zoneManager().setCurZoneByHeight(height);
        sounds.playBackgroundMusic();
    }

    UserData& user = startHeadlessGame(realStaticData());
    SkarvinSoundManager& sounds = SkarvinSoundManager::instance();
};

// At exactly 65 ms the repeat is still refused, at 66 ms it plays, so the refused try did not
// start the wait afresh. The wait belongs to each effect alone.
TEST_F(SoundManager, DoesNotRepeatAnEffectWithin65Milliseconds) {
    const SoundEffect coin(SoundIds::COINS);
    EXPECT_TRUE(sounds.playSoundEffect(coin));
    jump(65);
    EXPECT_FALSE(sounds.playSoundEffect(coin));
    EXPECT_TRUE(sounds.playSoundEffect(SoundEffect(SoundIds::BUTTON)));
    jump(1);
    EXPECT_TRUE(sounds.playSoundEffect(coin));

    for (int death = 60; death < 70; ++death)
        playSound(death);
    EXPECT_TRUE(sounds.playSoundEffect(coin)) << "ten other effects make it forget";
}

// Steps of 70 ms clear the 65 ms rule, and all 55 tries take under four seconds, so no ten-second
// sound ends meanwhile: 50 play and 5 are dropped. Another priority still has room, and after 11
// seconds the places are free again.
TEST_F(SoundManager, DropsEffectsWhileFiftyOfTheirPrioritySound) {
    for (int count = 0; count < 55; ++count) {
        playSound(SoundIds::COINS);
        jump(70);
    }
    EXPECT_EQ(sounding().size(), 50u);
    EXPECT_TRUE(sounds.playSoundEffect(SoundEffect(SoundIds::BUTTON), SoundPriority::PLAYER_SOUNDS));
    jump(11'000);
    playSound(SoundIds::COINS);
    EXPECT_THAT(sounding(), ElementsAre(Sounding{"coin", EFFECT}));
}

TEST_F(SoundManager, KeepsATrackThroughItsZonesAndFadesItOutForAnother) {
    int starts = 0;
    const Connection counter = Audio::instance().started.connect([&](const Sound&) { ++starts; });
    sounds.playBackgroundMusic();
    enterZone(2);
    EXPECT_EQ(starts, 1) << "the default track is the meadow's";

    enterZone(6);
    // Halfway through the fade the old track is at half volume and both tracks sound; by 1550 ms
    // only the new one is left.
    advance(750);
    ASSERT_EQ(sounding().size(), 2u);
    EXPECT_NEAR(sounding()[0].volume, MUSIC / 2, 0.02);
    advance(800);
    EXPECT_THAT(sounding(), ElementsAre(Sounding{"forest", MUSIC}));
}

// Four ways for a track to be unplayable: no id, an id without an effect, an effect without an
// asset, and an effect whose asset does not exist.
TEST_F(SoundManager, FallsBackToTheDefaultTrack) {
    StaticData::instance().setCell("soundEffects", 103, "assetId", 0);
    StaticData::instance().setCell("soundEffects", 104, "assetId", 7777);
    for (const int musicId : {0, 7777, 103, 104}) {
        StaticData::instance().setCell("zones", 2, "musicId", musicId);
        // Silence first, so that the meadow has to be started anew in every round.
        sounds.stopMusic();
        EXPECT_FALSE(sounds.playMusic(musicId));
        enterZone(6);
        EXPECT_THAT(sounding(), ElementsAre(Sounding{"meadow", MUSIC})) << musicId;
    }
    // For effects, id 0 is quietly ignored, but an unknown id throws.
    EXPECT_NO_THROW(playSound(0));
    EXPECT_ANY_THROW(playSound(7777));
}

TEST_F(SoundManager, FollowsThePlayersSwitchesAndTheBackground) {
    enterZone(1);
    playSound(SoundIds::COINS);
    user.musicEnabled = user.soundsEnabled = false;
    sounds.applySettings(user);
    // Applying the same settings twice must change nothing.
    sounds.applySettings(user);
    playSound(SoundIds::BUTTON);
    enterZone(6);
    // The coin already playing runs on at volume 0, while the button and the forest track asked
    // for meanwhile do not start. Switching back on restores the coin's volume and starts the
    // track of the current zone.
    EXPECT_THAT(sounding(), ElementsAre(Sounding{"coin", 0}));

    user.musicEnabled = user.soundsEnabled = true;
    sounds.applySettings(user);
    EXPECT_THAT(sounding(), ElementsAre(Sounding{"coin", EFFECT}, Sounding{"forest", MUSIC}));

    sounds.stopMusic();
    sounds.pauseAllSounds();
    // Six times the length of the coin's file: it is still there after resuming because a paused
    // sound does not run down.
    jump(60'000);
    EXPECT_THAT(sounding(), IsEmpty());
    sounds.resumeAllSounds();
    EXPECT_THAT(sounding(), ElementsAre(Sounding{"coin", EFFECT}));
}

TEST_F(SoundManager, PlaysGroupsAndQueuesProfiles) {
    sounds.playSoundGroupByName("critical hits");
    ASSERT_EQ(sounding().size(), 1u);
    EXPECT_THAT(sounding()[0].name, testing::StartsWith("critical_"));
    EXPECT_THROW(sounds.playSoundGroupByName("purrs"), GameError);

    const SoundProfile profile(1);
    EXPECT_EQ(profile.swingSoundGroupId(), "3");
    EXPECT_EQ(profile.walkSoundGroup(), nullptr);
    AssetManager assets;
    SkarvinSoundManager::loadSoundProfile(profile, assets);
    EXPECT_THAT(assets.assets(), testing::IsSupersetOf({37, 46, 49, 60}));

    // A known group name can fail too: once this effect is moved out of "swipes", asking for the
    // group throws as an unknown name does.
    StaticData::instance().setCell("soundEffects", SoundIds::ITEM_MOVE, "soundGroupId", 0);
    EXPECT_THROW(sounds.playSoundGroupByName("swipes"), GameError);
}

}  // namespace
}  // namespace ostrevan
