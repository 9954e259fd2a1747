/*
 * Builds models from the static tables and picks out those that fit a hero, or an item type and
 * rarity. The filters go through the caching getters, so their lists are new on each call but
 * point to the cached models. Getters without a cache ask `_data` every time and so follow a later
 * `setStaticData`. `setInstance` has to run before `instance` is used.
 */
#include "models/StaticDataWrapper.h"

#include "core/data/Asset.h"
#include "models/Achievement.h"
#include "models/PremiumItem.h"
#include "models/heroes/Hero.h"
#include "models/heroes/Upgrade.h"
#include "models/items/ItemImage.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {
namespace {

template <class T, class Predicate>
std::vector<std::shared_ptr<T>> select(const Collection<T>& models, Predicate isWanted) {
    std::vector<std::shared_ptr<T>> wanted;
    // Keeps the collection's order, so the ascending ids carry over to the list.
    for (const auto& [id, model] : models)
        if (isWanted(*model)) wanted.push_back(model);
    return wanted;
}

}  // namespace

StaticDataWrapper& StaticDataWrapper::instance() {
    auto& wrapper = singleton<std::optional<StaticDataWrapper>>();
    if (!wrapper) throw GameError("current StaticDataWrapper not initialized in StaticDataWrapper class");
    return *wrapper;
}

void StaticDataWrapper::setInstance(StaticDataWrapper wrapper) {
    // Replaces the caches along with the wrapper, so don't hold a reference from a caching getter
    // across this call.
    singleton<std::optional<StaticDataWrapper>>() = std::move(wrapper);
}

Collection<Asset> StaticDataWrapper::getAssets() const {
    return _data->getAll<Asset>();
}

Collection<Zone> StaticDataWrapper::getZones() const {
    return _data->getAll<Zone>();
}

Collection<Monster> StaticDataWrapper::getMonsters() const {
    return _data->getAll<Monster>();
}

Collection<Hero> StaticDataWrapper::getHeroes() const {
    return _data->getAll<Hero>();
}

Collection<PremiumItem> StaticDataWrapper::getPremiumItems() const {
    return _data->getAll<PremiumItem>();
}

const Collection<Upgrade>& StaticDataWrapper::getUpgrades() {
    // Tests whether the optional is set, not whether the collection is empty, so a table without
    // rows is also fetched just once.
    if (!_upgrades) _upgrades = _data->getAll<Upgrade>();
    return *_upgrades;
}

std::vector<std::shared_ptr<Upgrade>> StaticDataWrapper::getUpgradesByHeroId(int heroId) {
    return select(getUpgrades(), [&](const Upgrade& upgrade) { return upgrade.heroId() == heroId; });
}

const std::vector<std::shared_ptr<Achievement>>& StaticDataWrapper::getAchievements() {
    // The predicate accepts everything: `select` serves here only to turn the collection into a
    // list.
    if (!_achievements) _achievements = select(_data->getAll<Achievement>(), [](const Achievement&) { return true; });
    return *_achievements;
}

const Collection<ItemImage>& StaticDataWrapper::getItemImages() {
    if (!_itemImages) _itemImages = _data->getAll<ItemImage>();
    return *_itemImages;
}

std::vector<std::shared_ptr<ItemImage>> StaticDataWrapper::getImagesForItemType(std::string_view itemType, int rarity) {
    return select(getItemImages(), [&](const ItemImage& image) {
        // Both bounds are inclusive: a range of 2 to 4 fits rarities 2, 3 and 4, but not 5.
        return image.itemType() == itemType && image.minRarity() <= rarity && rarity <= image.maxRarity();
    });
}

}  // namespace ostrevan
