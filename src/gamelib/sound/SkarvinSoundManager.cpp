/*
 * Starts effects and music and keeps their playback handles, so that they can be muted, paused or
 * replaced later. Effects pass a repeat check and a limit per priority, then enter that priority's
 * bucket. Music is a single track outside the buckets, so the operations that walk the effects do
 * not reach it. Groups and profiles lead to the same effects: playing a group picks one of them,
 * and loading walks through them all.
 */
#include "gamelib/sound/SkarvinSoundManager.h"

#include "framework/assets/AssetManager.h"
#include "models/UserData.h"
#include "models/zones/Zone.h"

#include <algorithm>

#include <fmt/core.h>

namespace ostrevan {
namespace {

/// An effect is not started again within this many milliseconds.
constexpr std::int64_t MIN_SOUND_DELAY = 65;
// When the list is full, the oldest start makes room. An effect can therefore repeat within the
// delay once ten others have started after it.
constexpr std::size_t SOUNDS_TO_REMEMBER = 10;
constexpr int MUSIC_REPEATS = 99'999;
constexpr double MUSIC_FADE_SECONDS = 1.5;
constexpr double RESUMED_MUSIC_VOLUME = 0.5;

// The result points into the static table and is not owned by the caller; null means that the id
// has no row.
template <class Row>
const Row* findRow(int id) {
    const auto& rows = StaticData::instance().rows<Row>();
    const auto row = rows.find(id);
    return row == rows.end() ? nullptr : &row->second;
}

}  // namespace

SkarvinSoundManager& SkarvinSoundManager::instance() {
    return singleton<SkarvinSoundManager>();
}

void SkarvinSoundManager::playSoundEffectById(int id) {
    if (_soundEnabled && id > 0) playSoundEffect(SoundEffect(id));
}

// Only a sound that starts is recorded. A refused one leaves no entry in `_recentStarts`, so it
// does not hold back the next attempt. Music is exempt from the repeat check.
bool SkarvinSoundManager::playSoundEffect(const SoundEffect& effect, int priority) {
    if (priority != SoundPriority::MUSIC && soundPlayedRecently(effect.id)) return false;
    std::vector<Effect>& bucket = _currentlyPlaying[priority];
    // Finished playbacks leave the bucket only here. Counted without this, they would fill it up
    // and silence the priority.
    std::erase_if(bucket, [](const Effect& playing) { return !playing.playback.isActive(); });
    if (std::ssize(bucket) >= getSoundsMax(priority)) return false;
    const SoundPtr sound = AssetManager::instance().getSound(effect.assetId());
    if (!sound) return false;

    if (_recentStarts.size() >= SOUNDS_TO_REMEMBER) _recentStarts.pop_front();
    _recentStarts.push_back({effect.id, Runtime::current().now()});
    // While effects are off, the sound still starts at volume 0 and takes its place in the bucket.
    const double volume = _soundEnabled ? EFFECT_VOLUME : 0;
    Playback playback = Audio::instance().play(sound, {.volume = volume});
    bucket.push_back({std::move(playback), volume});
    return true;
}

bool SkarvinSoundManager::soundPlayedRecently(int effectId) const {
    const std::int64_t now = Runtime::current().now();
    return std::ranges::any_of(_recentStarts, [&](const Start& start) {
        // The limit is inclusive: after a start at 1000, the same effect is refused up to 1065 and
        // allowed from 1066.
        return start.effectId == effectId && now - start.time <= MIN_SOUND_DELAY;
    });
}

int SkarvinSoundManager::getSoundsMax(int priority) {
    switch (priority) {
    case SoundPriority::MUSIC: return SoundPriority::MAX_MUSIC;
    case SoundPriority::PLAYER_SOUNDS: return SoundPriority::MAX_PLAYER_SOUNDS;
    case SoundPriority::ENEMY_SOUNDS: return SoundPriority::MAX_ENEMY_SOUNDS;
    case SoundPriority::GLOBAL_SOUNDS: return SoundPriority::MAX_GLOBAL_SOUNDS;
    case SoundPriority::DEATH_SOUNDS: return SoundPriority::MAX_DEATH_SOUNDS;
    default: return SoundPriority::MAX_MISC_SOUNDS;
    }
}

// The effect row, the asset row and the loaded sound are all looked up before anything changes, so
// a failure leaves the current track playing.
bool SkarvinSoundManager::playMusic(int id) {
    const auto* effect = findRow<SoundEffectRow>(id);
    const auto* asset = effect ? findRow<AssetRow>(effect->assetId) : nullptr;
    const SoundPtr sound = asset ? AssetManager::instance().getSound(effect->assetId) : nullptr;
    if (!sound) return false;

    if (_currentMusic) {
        // Compares asset names and not ids, so two effects that share an asset count as the same
        // track and do not restart it.
        if (_currentMusic->name == asset->name) return true;
        _currentMusic->playback.fadeAndStop(0, MUSIC_FADE_SECONDS);
        // `stopMusic` ends a track by dropping its handle. Releasing the handle here lets the fade
        // go on after `_currentMusic` is overwritten.
        _currentMusic->playback.release();
    }
    const double volume = _musicEnabled ? MUSIC_VOLUME : 0;
    _currentMusic = {asset->name, Audio::instance().play(sound, {.volume = volume, .repeats = MUSIC_REPEATS}), volume};
    return true;
}

void SkarvinSoundManager::playBackgroundMusic() {
    if (!_musicEnabled) return;
    const Zone* zone = _user ? _user->zoneManager().curZone().get() : nullptr;
    // The default track steps in both when there is no zone and when the zone's own track cannot
    // be played.
    if (!zone || !playMusic(zone->musicId())) playMainMusic();
}

void SkarvinSoundManager::playMainMusic() {
    if (_musicEnabled) playMusic(SoundIds::DEFAULT_MUSIC);
}

void SkarvinSoundManager::resumeMusic() {
    if (!_currentMusic) return;
    _currentMusic->playback.setVolume(RESUMED_MUSIC_VOLUME);
    _currentMusic->playback.resume();
}

void SkarvinSoundManager::stopMusic() {
    _currentMusic.reset();
}

void SkarvinSoundManager::muteAllSounds() {
    // A second mute must stop here, or it would read the volume 0 set by the first and save that
    // as the one to restore.
    if (!std::exchange(_soundEnabled, false)) return;
    forEachEffect([](Effect& effect) {
        effect.savedVolume = effect.playback.volume();
        effect.playback.setVolume(0);
    });
}

void SkarvinSoundManager::unmuteAllSounds() {
    _soundEnabled = true;
    forEachEffect([](Effect& effect) { effect.playback.setVolume(effect.savedVolume); });
}

void SkarvinSoundManager::toggleSound() {
    _soundEnabled ? muteAllSounds() : unmuteAllSounds();
}

// Drops the track instead of turning it down, so `unmuteMusic` normally starts the zone's track
// from its beginning.
void SkarvinSoundManager::muteMusic() {
    if (std::exchange(_musicEnabled, false)) stopMusic();
}

void SkarvinSoundManager::unmuteMusic() {
    // Must be set first, since `playBackgroundMusic` returns at once while the switch is off.
    _musicEnabled = true;
    if (_currentMusic)
        _currentMusic->playback.setVolume(_currentMusic->savedVolume);
    else
        playBackgroundMusic();
}

void SkarvinSoundManager::applySettings(const UserData& user) {
    user.musicEnabled ? unmuteMusic() : muteMusic();
    user.soundsEnabled ? unmuteAllSounds() : muteAllSounds();
}

// The master volume silences everything, but only the effects are paused as well. It stays at 0
// until `resumeAllSounds` sets it back to 1.
void SkarvinSoundManager::pauseAllSounds() {
    Audio::instance().setMasterVolume(0);
    forEachEffect([](Effect& effect) { effect.playback.pause(); });
}

void SkarvinSoundManager::resumeAllSounds() {
    Audio::instance().setMasterVolume(1);
    forEachEffect([](Effect& effect) { effect.playback.resume(); });
}

void SkarvinSoundManager::forEachEffect(const std::function<void(Effect&)>& action) {
    for (auto& [priority, bucket] : _currentlyPlaying)
        std::ranges::for_each(bucket, action);
}

void SkarvinSoundManager::playSoundGroup(const SoundGroup* group) {
    if (!group) return;
    const auto sounds = group->sounds();
    // Checked before the draw, because an empty group has no element to point at.
    if (sounds->empty()) throw GameError(fmt::format("No sound in soundgroup '{}'", group->id));
    const auto chosen = std::next(sounds->begin(), plainRandom().integer(0, static_cast<int>(sounds->size())));
    playSoundEffect(*chosen->second, group->soundPriorityId());
}

// Scans the table by name on each call and plays the first match. The group object is needed only
// for the length of that call.
void SkarvinSoundManager::playSoundGroupByName(std::string_view name) {
    for (const auto& [id, row] : StaticData::instance().rows<SoundGroupRow>()) {
        if (row.name != name) continue;
        const SoundGroup group(id);
        return playSoundGroup(&group);
    }
    throw GameError(fmt::format("No soundGroup in database called '{}'", name));
}

// A profile may lack some of its groups, and `loadSoundGroup` skips those. The assets are only
// added here: `loadAsset` leaves `start` off by default, so the caller has to start the loading.
void SkarvinSoundManager::loadSoundProfile(const SoundProfile& profile, AssetManager& assets) {
    for (const SoundProfile::Group& group :
         {profile.getHitSoundGroup(), profile.aggroSoundGroup(), profile.ambientSoundGroup(), profile.deathSoundGroup(),
          profile.painCrySoundGroup(), profile.swingSoundGroup(), profile.walkSoundGroup()})
        loadSoundGroup(group.get(), assets);
}

void SkarvinSoundManager::loadSoundGroup(const SoundGroup* group, AssetManager& assets) {
    if (!group) return;
    const auto sounds = group->sounds();
    for (const auto& [id, effect] : *sounds)
        if (const auto asset = effect->asset()) loadAsset(*asset, assets);
}

void SkarvinSoundManager::loadAsset(const Asset& asset, AssetManager& assets, bool start) {
    assets.addAsset(asset);
    if (start) assets.start();
}

}  // namespace ostrevan
