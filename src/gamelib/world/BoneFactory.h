#pragma once

#include "platform/scene/Clip.h"
#include "platform/scene/TextureAtlas.h"

#include <map>

namespace ostrevan {

class Juggler;
class Monster;
class Zone;

/// The cache of the monsters' atlases, and the keeper of the clock that avatars run on.
class BoneFactory {
public:
    /// One more, and the cache is emptied.
    static constexpr std::size_t MAX_ATLASES = 15;
    static constexpr std::size_t MAX_ARMATURES = 35;

    static BoneFactory& instance();

    /// Null when the battle has gone.
    void init(Juggler* juggler) { _juggler = juggler; }
    Juggler* juggler() const { return _juggler; }

    /// The same for all monsters of an id, until the cache is emptied.
    TextureAtlasPtr getAtlas(const Monster& monster);
    /// Empties the cache; monsters on screen keep their own.
    void purgeAtlases();

    // Jointed figures, which are layouts named by a monster's `mobileAsset`. No monster is drawn that way yet.

    /// A new figure once it has been prepared; until then this prepares it and gives null.
    ClipPtr getMonsterArmature(const Monster& monster);
    void prepArmature(const std::string& name);
    void prepZone(const Zone& zone);
    /// Forgets the older half of the prepared figures.
    void purge();
    Signal<> parseCompleted;

private:
    Juggler* _juggler = nullptr;
    std::map<int, TextureAtlasPtr> _preppedAtlases;
    std::vector<std::string> _preppedAssets;
};

}  // namespace ostrevan
