#pragma once

#include "gamelib/sound/SoundIds.h"
#include "gamelib/sound/SoundTables.h"
#include "platform/audio/Audio.h"

#include <cstdint>
#include <deque>
#include <map>

namespace ostrevan {

class AssetManager;
class UserData;

/// The one player of effects and music. It loads nothing: a sound that the asset manager lacks is skipped.
/// Its two switches are its own; `applySettings` copies the player's into them.
class SkarvinSoundManager {
public:
    static constexpr double EFFECT_VOLUME = 0.57;
    static constexpr double MUSIC_VOLUME = 0.33;

    static SkarvinSoundManager& instance();

    /// The record's current zone chooses the music.
    void init(const UserData& user) { _user = &user; }

    // Effects

    /// An id of 0 or less is silence; any other that has no row throws.
    void playSoundEffectById(int id);
    /// False when it did not start: it has just been played, too many of its priority sound, or it is not loaded.
    bool playSoundEffect(const SoundEffect& effect, int priority = SoundPriority::MISC_SOUNDS);
    static int getSoundsMax(int priority);

    // Music

    /// Loops the track while another fades out; the track that is playing just plays on. False when there is no
    /// such row or sound.
    bool playMusic(int id);
    /// The current zone's track, else the default one; nothing while music is off.
    void playBackgroundMusic();
    void playMainMusic();
    /// Goes on with the current track from where it is, and louder.
    void resumeMusic();
    void stopMusic();

    // Switches

    bool soundEnabled() const { return _soundEnabled; }
    bool musicEnabled() const { return _musicEnabled; }
    void muteAllSounds();
    void unmuteAllSounds();
    void toggleSound();
    void muteMusic();
    void unmuteMusic();
    /// Sets both switches as the player has saved them.
    void applySettings(const UserData& user);

    /// For the time in the background.
    void pauseAllSounds();
    void resumeAllSounds();

    // Groups and profiles

    /// One of its effects, by chance; nothing for null. Throws for a group without any.
    void playSoundGroup(const SoundGroup* group);
    /// Throws when no group has that name.
    void playSoundGroupByName(std::string_view name);
    static void loadSoundProfile(const SoundProfile& profile, AssetManager& assets);
    static void loadSoundGroup(const SoundGroup* group, AssetManager& assets);
    static void loadAsset(const Asset& asset, AssetManager& assets, bool start = false);

private:
    struct Effect {
        Playback playback;
        double savedVolume = 0;
    };
    struct Start {
        int effectId;
        std::int64_t time;
    };
    struct Track {
        std::string name;
        Playback playback;
        double savedVolume = 0;
    };

    bool soundPlayedRecently(int effectId) const;
    void forEachEffect(const std::function<void(Effect&)>& action);

    const UserData* _user = nullptr;
    bool _soundEnabled = true;
    bool _musicEnabled = true;
    std::map<int, std::vector<Effect>> _currentlyPlaying;  // by priority
    std::deque<Start> _recentStarts;
    std::optional<Track> _currentMusic;
};

/// `playSound(SoundIds::LEVEL_UP)`.
inline void playSound(int id) {
    SkarvinSoundManager::instance().playSoundEffectById(id);
}

}  // namespace ostrevan
