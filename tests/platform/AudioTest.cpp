/*
 * Checks playback at three depths: the bookkeeping of what sounds and when it completes, the
 * reader that turns files into samples, and the mix that reaches an SDL device. The first needs no
 * device, because positions, fades and completions follow the test's clock. The device test plays
 * files of one constant level, so that a single sample of the output tells the sum of all volumes.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/SoundReader.h"
#include "support/runtime/TestRuntime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sndfile.h>

#include <atomic>
#include <cmath>

namespace ostrevan {
namespace {

using Soundings = std::vector<Audio::Sounding>;

class AudioTest : public RuntimeTest {
protected:
    static Audio& audio() { return Audio::instance(); }

    /// A mono file that holds one level throughout.
    SoundPtr writeLevel(const std::string& name, float level, double seconds, int rate = SoundReader::SAMPLE_RATE) {
        const std::string path = dataDir().path() + "/" + name + ".wav";
        // Floating point samples keep the level as given, without rounding to whole steps.
        SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        const std::vector<float> samples(static_cast<std::size_t>(seconds * rate), level);
        sf_write_float(file, samples.data(), std::ssize(samples));
        // Closing completes the file, so it has to come before the sound is loaded from it.
        sf_close(file);
        return Sound::load(path);
    }

    // Lasts one second, and sounding() reports it as "second", without folder or extension.
    const SoundPtr second = std::make_shared<Sound>("sounds/second.ogg", 1);
};

TEST_F(AudioTest, CompletesByTheClockAfterItsRepeatsAndPauses) {
    int completions = 0;
    Playback playback;
    // Starting at 0.25 with one repeat leaves 0.75 + 1 = 1.75 seconds to play. The callback clears
    // the handle it was started with, which has to work while the callback is running.
    playback = audio().play(second, {.repeats = 1, .from = 0.25, .onComplete = [&] {
                                         ++completions;
                                         playback = {};
                                     }});
    advance(1000);
    playback.pause();
    advance(5000);
    // One second from 0.25 passes the end and goes on from the start of the sound, to 0.25 again;
    // the five paused seconds add nothing.
    EXPECT_NEAR(playback.position(), 0.25, 1e-6);
    EXPECT_EQ(audio().sounding(), Soundings{});
    playback.resume();
    // Brings the time played to 1.7 seconds, just short of the 1.75.
    advance(700);
    EXPECT_EQ(completions, 0);
    advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioTest, AnOldTrackFadesOutUnderTheNewOne) {
    const auto never = [] { ADD_FAILURE(); };
    Playback track = audio().play(second, {.volume = 0.5, .repeats = 99999, .onComplete = never});
    track.fadeAndStop(0, 2);
    // Lets the old track fade without its handle; otherwise the assignment below would stop it.
    track.release();
    track = audio().play(std::make_shared<Sound>("new.ogg", 10), {.onComplete = never});
    audio().setMasterVolume(0.5);
    jump(1000);
    // The old track is halfway through its fade: 0.5 x 0.5 x master volume 0.5 = 0.125.
    EXPECT_EQ(audio().sounding(), (Soundings{{"second", 0.125}, {"new", 0.5}}));
    jump(1000);
    EXPECT_EQ(audio().sounding(), (Soundings{{"new", 0.5}}));
    // Giving up the handle stops the new track without a completion, even once its ten seconds are
    // over.
    track = {};
    jump(20000);
    EXPECT_EQ(audio().sounding(), Soundings{});
}

TEST_F(AudioTest, ReaderConvertsAndLoopsWithoutAGap) {
    const SoundPtr sound = writeLevel("slow", 0.5, 0.5, 22050);
    EXPECT_EQ(sound->seconds(), 0.5);
    std::vector<float> samples(4 * SoundReader::SAMPLE_RATE);
    const std::size_t count = SoundReader(sound->path(), 0.25, 2).read(samples);
    // From 0.25 to the end of a half-second sound, then two repeats: 0.25 + 0.5 + 0.5 = 1.25
    // seconds. The count covers all channels, hence the division.
    EXPECT_NEAR(static_cast<double>(count) / SoundReader::CHANNELS / SoundReader::SAMPLE_RATE, 1.25, 0.03);
    // Leaves out both ends, where resampling may not have reached the level; a gap at a loop would
    // fall below 0.45.
    EXPECT_GT(*std::min_element(&samples[100], &samples[count - 2000]), 0.45);
    EXPECT_FALSE(Sound::load(dataDir().path() + "/missing.ogg"));
}

TEST_F(AudioTest, TheDeviceMixesFiftyEffectsAndTwoTracks) {
    SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(AudioOutput::openDevice());
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto output = AudioOutput::openDevice();
    ASSERT_TRUE(output);
    audio().setOutput(std::move(output));

    // Static because the C callback cannot capture, and atomic because SDL calls it on the audio
    // thread.
    static std::atomic<float> level;
    Mix_SetPostMix([](void*, Uint8* mixed, int) { level = *reinterpret_cast<float*>(mixed); }, nullptr);
    // Waits up to 2000 x 5 ms, ten seconds, since the device mixes on in its own time.
    const auto comesToBe = [](double wanted) {
        for (int wait = 0; wait < 2000 && std::abs(level - wanted) > 0.001; ++wait)
            SDL_Delay(5);
        return std::abs(level - wanted) <= 0.001;
    };

    const SoundPtr effect = writeLevel("effect", 0.01F, 4);
    const SoundPtr music = writeLevel("music", 0.2F, 5);
    Playback first = audio().play(music, {.repeats = 99999});
    Playback other = audio().play(music, {.volume = 0.5, .repeats = 99999});
    for (int i = 0; i < 50; ++i)
        audio().play(effect).release();
    // 0.2 for the first track, 0.2 x 0.5 for the other and 50 x 0.01 for the effects make 0.8.
    EXPECT_TRUE(comesToBe(0.8)) << level;
    // Outlasts the four-second effects. With the first track paused, only the other's 0.1 remains,
    // and later the first alone at a quarter gives 0.05.
    jump(4500);
    first.pause();
    EXPECT_TRUE(comesToBe(0.1)) << level;
    first.resume();
    other.stop();
    audio().setMasterVolume(0.25);
    EXPECT_TRUE(comesToBe(0.05)) << level;
    Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace
}  // namespace ostrevan
