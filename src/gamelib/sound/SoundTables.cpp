/*
 * Describes the four sound tables to the static data. Each function builds its schema once, on the
 * first call, and returns that same object from then on. The links form a chain: a profile points
 * to groups, a group gathers effects, and an effect points to its asset.
 */
#include "gamelib/sound/SoundTables.h"

namespace ostrevan {

// The link to a group is declared from the other side: `SoundGroupRow` finds its effects by their
// "soundGroupId", which has no field bound here.
const TableSchema& SoundEffectRow::table() {
    static const TableSchema table("soundEffects", {
                                                       column<&SoundEffectRow::name>("name"),
                                                       column<&SoundEffectRow::assetId>("assetId"),
                                                       foreignKey<AssetRow>("asset", "assetId"),
                                                   });
    return table;
}

// The priority is a plain number without a link to its table, and the sound manager uses it
// directly as the key of a bucket.
const TableSchema& SoundGroupRow::table() {
    static const TableSchema table("soundGroups", {
                                                      column<&SoundGroupRow::name>("name"),
                                                      column<&SoundGroupRow::soundPriorityId>("soundPriorityId"),
                                                      oneToMany<SoundEffectRow>("sounds", "soundGroupId"),
                                                  });
    return table;
}

// Each kind of sound needs two entries: the column that holds the id, and the foreign key that
// names this same column as its second argument. A new kind also has to join the list in
// `loadSoundProfile`, or its sounds are not loaded with the profile.
const TableSchema& SoundProfileRow::table() {
    static const TableSchema table("soundProfiles",
                                   {
                                       column<&SoundProfileRow::swingSoundGroupId>("swingSoundGroupId"),
                                       column<&SoundProfileRow::getHitSoundGroupId>("getHitSoundGroupId"),
                                       column<&SoundProfileRow::deathSoundGroupId>("deathSoundGroupId"),
                                       column<&SoundProfileRow::aggroSoundGroupId>("aggroSoundGroupId"),
                                       column<&SoundProfileRow::walkSoundGroupId>("walkSoundGroupId"),
                                       column<&SoundProfileRow::ambientSoundGroupId>("ambientSoundGroupId"),
                                       column<&SoundProfileRow::painCrySoundGroupId>("painCrySoundGroupId"),
                                       foreignKey<SoundGroupRow>("swingSoundGroup", "swingSoundGroupId"),
                                       foreignKey<SoundGroupRow>("getHitSoundGroup", "getHitSoundGroupId"),
                                       foreignKey<SoundGroupRow>("deathSoundGroup", "deathSoundGroupId"),
                                       foreignKey<SoundGroupRow>("aggroSoundGroup", "aggroSoundGroupId"),
                                       foreignKey<SoundGroupRow>("walkSoundGroup", "walkSoundGroupId"),
                                       foreignKey<SoundGroupRow>("ambientSoundGroup", "ambientSoundGroupId"),
                                       foreignKey<SoundGroupRow>("painCrySoundGroup", "painCrySoundGroupId"),
                                   });
    return table;
}

// Holds names only. The limit for each priority comes from `getSoundsMax` in the code, not from
// this table.
const TableSchema& SoundPriorityRow::table() {
    static const TableSchema table("soundPriorities", {column<&SoundPriorityRow::name>("name")});
    return table;
}

}  // namespace ostrevan
