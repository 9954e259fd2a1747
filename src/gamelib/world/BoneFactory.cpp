/*
 * Keeps atlases by monster id and a list of layout names that count as prepared, each under its
 * own limit. A full atlas map is emptied whole, while a full name list loses its front half.
 * `getMonsterArmature` builds a figure for a listed name and otherwise prepares the name for a
 * later call.
 */
#include "gamelib/world/BoneFactory.h"

#include "gamelib/embed/ImageEmbeds.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/layout/Layout.h"

#include <algorithm>

namespace ostrevan {

BoneFactory& BoneFactory::instance() {
    return singleton<BoneFactory>();
}

TextureAtlasPtr BoneFactory::getAtlas(const Monster& monster) {
    if (const auto cached = _preppedAtlases.find(monster.id); cached != _preppedAtlases.end()) return cached->second;
    // With 15 atlases held, a sixteenth id empties the map and is then stored alone.
    if (_preppedAtlases.size() >= MAX_ATLASES) purgeAtlases();
    return _preppedAtlases[monster.id] = MonsterEmbeds::getAtlas(monster);
}

void BoneFactory::purgeAtlases() {
    _preppedAtlases.clear();
    logDebug("BoneFactory: purgeAtlases");
}

ClipPtr BoneFactory::getMonsterArmature(const Monster& monster) {
    if (std::ranges::count(_preppedAssets, monster.mobileAsset())) return Layout::create(monster.mobileAsset());
    prepArmature(monster.mobileAsset());
    return nullptr;
}

void BoneFactory::prepArmature(const std::string& name) {
    if (std::ranges::count(_preppedAssets, name)) return;
    if (!Layout::exists(name)) return logDebug("BoneFactory: failed prepArmature {}", name);
    if (_preppedAssets.size() >= MAX_ARMATURES) purge();
    _preppedAssets.push_back(name);
    // The name is listed before the signal, so a listener can fetch the figure at once.
    parseCompleted.emit();
}

void BoneFactory::prepZone(const Zone& zone) {
    for (const int id : zone.row().monsters)
        prepArmature(Monster(id).mobileAsset());
}

void BoneFactory::purge() {
    logDebug("BoneFactory: before purge {}", _preppedAssets.size());
    // Names are appended, so the front is the oldest: of 35, 17 go and 18 stay.
    _preppedAssets.erase(_preppedAssets.begin(), _preppedAssets.begin() + std::ssize(_preppedAssets) / 2);
    logDebug("BoneFactory: purge {}", _preppedAssets.size());
}

}  // namespace ostrevan
