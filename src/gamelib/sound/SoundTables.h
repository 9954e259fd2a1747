#pragma once

#include "core/data/Asset.h"

// The four static tables that describe the game's sounds.

namespace ostrevan {

struct SoundEffectRow {
    std::string name;
    int assetId = 0;

    static const TableSchema& table();
};

/// One playable sound: an effect or a piece of music.
class SoundEffect : public TableModel<SoundEffectRow> {
public:
    using TableModel::TableModel;

    const std::string& name() const { return row().name; }
    int assetId() const { return row().assetId; }
    /// Null for an effect without a file.
    std::shared_ptr<Asset> asset() const { return related<Asset>("asset"); }
};

struct SoundGroupRow {
    std::string name;
    int soundPriorityId = 0;

    static const TableSchema& table();
};

/// Effects that may stand in for each other.
class SoundGroup : public TableModel<SoundGroupRow> {
public:
    static constexpr int HITS_1 = 1;
    static constexpr int CRITICAL_HITS_1 = 2;
    static constexpr int SWIPES_1 = 3;

    using TableModel::TableModel;

    const std::string& name() const { return row().name; }
    int soundPriorityId() const { return row().soundPriorityId; }
    std::shared_ptr<const Collection<SoundEffect>> sounds() const { return relatedAll<SoundEffect>("sounds"); }
};

struct SoundProfileRow {
    std::string swingSoundGroupId;
    int getHitSoundGroupId = 0;
    int deathSoundGroupId = 0;
    int aggroSoundGroupId = 0;
    int walkSoundGroupId = 0;
    int ambientSoundGroupId = 0;
    int painCrySoundGroupId = 0;

    static const TableSchema& table();
};

/// The sounds of a creature, a group for each role. A role with the id 0 has a null group.
class SoundProfile : public TableModel<SoundProfileRow> {
public:
    using Group = std::shared_ptr<SoundGroup>;
    using TableModel::TableModel;

    const std::string& swingSoundGroupId() const { return row().swingSoundGroupId; }
    int getHitSoundGroupId() const { return row().getHitSoundGroupId; }
    int deathSoundGroupId() const { return row().deathSoundGroupId; }
    int aggroSoundGroupId() const { return row().aggroSoundGroupId; }
    int walkSoundGroupId() const { return row().walkSoundGroupId; }
    int ambientSoundGroupId() const { return row().ambientSoundGroupId; }
    int painCrySoundGroupId() const { return row().painCrySoundGroupId; }

    Group swingSoundGroup() const { return related<SoundGroup>("swingSoundGroup"); }
    Group getHitSoundGroup() const { return related<SoundGroup>("getHitSoundGroup"); }
    Group deathSoundGroup() const { return related<SoundGroup>("deathSoundGroup"); }
    Group aggroSoundGroup() const { return related<SoundGroup>("aggroSoundGroup"); }
    Group walkSoundGroup() const { return related<SoundGroup>("walkSoundGroup"); }
    Group ambientSoundGroup() const { return related<SoundGroup>("ambientSoundGroup"); }
    Group painCrySoundGroup() const { return related<SoundGroup>("painCrySoundGroup"); }
};

struct SoundPriorityRow {
    std::string name;

    static const TableSchema& table();
};

/// A kind of sound, with a cap on how many of it may sound at once. No kind ever cuts another short.
class SoundPriority : public TableModel<SoundPriorityRow> {
public:
    static constexpr int MISC_SOUNDS = 0;
    static constexpr int MUSIC = 1;
    static constexpr int PLAYER_SOUNDS = 20;
    static constexpr int ENEMY_SOUNDS = 30;
    static constexpr int GLOBAL_SOUNDS = 40;
    static constexpr int DEATH_SOUNDS = 50;

    static constexpr int MAX_MISC_SOUNDS = 50;
    static constexpr int MAX_MUSIC = 50;
    static constexpr int MAX_PLAYER_SOUNDS = 50;
    static constexpr int MAX_ENEMY_SOUNDS = 50;
    static constexpr int MAX_GLOBAL_SOUNDS = 50;
    static constexpr int MAX_DEATH_SOUNDS = 50;

    using TableModel::TableModel;

    const std::string& name() const { return row().name; }
};

}  // namespace ostrevan
