#pragma once

#include "core/data/StaticData.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ostrevan {

class Achievement;
class Asset;
class Hero;
class ItemImage;
class Monster;
class PremiumItem;
class SoundEffect;
class Upgrade;
class Zone;

/// Typed access to the static tables. Upgrades, achievements and item images are made once and then shared; the
/// others are new models on every call. All come in ascending id, and a missing table has no rows.
class StaticDataWrapper {
public:
    explicit StaticDataWrapper(const StaticData& data = StaticData::instance()) : _data(&data) {}

    /// Throws until one is set.
    static StaticDataWrapper& instance();
    static void setInstance(StaticDataWrapper wrapper);
    /// What has been made already stays.
    void setStaticData(const StaticData& data) { _data = &data; }

    Collection<Asset> getAssets() const;
    Collection<Zone> getZones() const;
    Collection<Monster> getMonsters() const;
    Collection<Hero> getHeroes() const;
    Collection<PremiumItem> getPremiumItems() const;
    /// A template, since the model belongs to the sound layer above.
    template <class Effect = SoundEffect>
    Collection<Effect> getSoundEffects() const {
        return _data->getAll<Effect>();
    }

    const Collection<Upgrade>& getUpgrades();
    std::vector<std::shared_ptr<Upgrade>> getUpgradesByHeroId(int heroId);
    const std::vector<std::shared_ptr<Achievement>>& getAchievements();
    const Collection<ItemImage>& getItemImages();
    std::vector<std::shared_ptr<ItemImage>> getImagesForItemType(std::string_view itemType, int rarity);

private:
    const StaticData* _data;
    std::optional<Collection<Upgrade>> _upgrades;
    std::optional<std::vector<std::shared_ptr<Achievement>>> _achievements;
    std::optional<Collection<ItemImage>> _itemImages;
};

}  // namespace ostrevan
