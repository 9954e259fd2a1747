/*
 * Models an item with up to four bonuses, each of which raises an ancient by some levels. A bonus
 * holds both points and levels: an upgrade adds points and derives the levels from them, while
 * migrateItem goes the other way and estimates points from saved levels. Upgrading takes two
 * steps, since getUpgradeData prepares an offer without touching the item and upgrade then applies
 * it. Name and image are made on demand, so building a tooltip can change the item. After a load,
 * repair brings the fields into range and moves the bonuses to the front, where the naming code
 * expects one.
 */
#include "models/items/Item.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/Repairs.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/items/ItemBonusType.h"
#include "models/items/ItemImage.h"
#include "models/items/Items.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ostrevan {
namespace {

constexpr int FALLBACK_IMAGE_ID = 1;
constexpr double SALVAGE_POINTS_PER_LEVEL = 10;
/// By the number of bonuses.
constexpr double UPGRADE_COST_FACTORS[] = {1, 1, 1.3, 1.6, 2};
/// Far beyond any item that can be earned.
constexpr double MAX_ITEM_LEVEL = 100'000;

/// The save holds the bonuses as twelve flat keys.
template <std::size_t Position, auto Member>
constexpr Field bonusField(std::string_view name) {
    // Positions count from 1 like the key names, so "bonusType1" is bonuses[0].type. Position and
    // member are template arguments, which leaves the lambda without captures.
    return {name, &FIELD_TYPE<typename MemberTraits<decltype(Member)>::Type>,
            [](Model& item) -> void* { return &(static_cast<Item&>(item).bonuses[Position - 1].*Member); }};
}

}  // namespace

// N_ only marks the names for translation; levelText translates them when they are shown.
constexpr Rarities Item::rarities = {{{
    {N_("Common"), 0.5, 5000, "#DDDDDD", 0x696969},
    {N_("Uncommon"), 0.75, 2000, "#1EFF00", 0x0E7100},
    {N_("Rare"), 1, 800, "#0080FF", 0x0055AA},
    {N_("Epic"), 1.25, 300, "#B048F8", 0x8A09E1},
    {N_("Fabled"), 1.5, 100, "#77FF77", 0x00CC00},
    {N_("Mythical"), 1.75, 25, "#BBBBFF", 0x6F6FFF},
    {N_("Legendary"), 2.2, 8, "#FFFF00", 0xDDDD00},
    {N_("Transcendent"), 2.6, 1, "#FF00FF", 0xBF00BF},
}}};

const ModelSchema& Item::schema() const {
    static const ModelSchema schema("Item", Model::schema(),
                                    {
                                        field<&Item::name>("name"),
                                        field<&Item::uid>("uid"),
                                        field<&Item::level>("level"),
                                        field<&Item::rarity>("rarity"),
                                        field<&Item::type>("type"),
                                        field<&Item::imageId>("imageId"),
                                        bonusField<1, &ItemBonus::type>("bonusType1"),
                                        bonusField<2, &ItemBonus::type>("bonusType2"),
                                        bonusField<3, &ItemBonus::type>("bonusType3"),
                                        bonusField<4, &ItemBonus::type>("bonusType4"),
                                        bonusField<1, &ItemBonus::levels>("bonus1Level"),
                                        bonusField<2, &ItemBonus::levels>("bonus2Level"),
                                        bonusField<3, &ItemBonus::levels>("bonus3Level"),
                                        bonusField<4, &ItemBonus::levels>("bonus4Level"),
                                        bonusField<1, &ItemBonus::points>("bonus1Distribution"),
                                        bonusField<2, &ItemBonus::points>("bonus2Distribution"),
                                        bonusField<3, &ItemBonus::points>("bonus3Distribution"),
                                        bonusField<4, &ItemBonus::points>("bonus4Distribution"),
                                        field<&Item::isNew>("isNew"),
                                        field<&Item::upgradeCount>("upgradeCount"),
                                    });
    return schema;
}

// Gives false when no bonus is left, which tells the caller that the item has nothing to offer.
bool Item::repair() {
    StaticData& data = StaticData::instance();
    keepWithin(level, 0, MAX_ITEM_LEVEL);
    keepWithin(rarity, 1, Rarities::COUNT);
    keepWithin(upgradeCount, 0, MAX_ITEM_LEVEL);
    // An image id of 0 means not chosen yet, so getImageId picks a new one later.
    if (!data.rows<ItemImageRow>().contains(imageId)) imageId = 0;
    for (ItemBonus& bonus : bonuses) {
        // A bonus of an unknown type is cleared as a whole, so its levels and points do not
        // linger.
        if (!data.rows<ItemBonusTypeRow>().contains(bonus.type)) bonus = {};
        repairAmount(bonus.levels);
        bonus.levels = bonus.levels.min(MAX_ITEM_LEVEL);
        keepWithin(bonus.points, 0, MAX_ITEM_LEVEL);
    }
    // Closes the gaps while keeping the order: empty, A, empty, B becomes A, B, empty, empty. The
    // return below and generateName look only at the first slot.
    std::stable_partition(bonuses.begin(), bonuses.end(), std::mem_fn(&ItemBonus::isPresent));
    return bonuses.front().isPresent();
}

std::string Item::ucaseFirst(std::string_view text) {
    return text.empty() ? std::string() : toUpper(std::string(1, text.front())).append(text.substr(1));
}

// Builds the name anew from the image and the first bonus, stores it and returns a reference to
// the stored text.
const std::string& Item::generateName() {
    const std::string noun = ItemImage(getImageId()).name();
    const std::string quality = ucaseFirst(ItemBonusType(bonuses.front().type).name());
    // A language that puts the two the other way round numbers its placeholders.
    name = replaceFirst(replaceFirst(_("%s of %s", noun, quality), "%1$s", noun), "%2$s", quality);
    return name;
}

int Item::getImageId() {
    if (imageId == 0) generateImageId();
    return imageId;
}

// The pick is random, so it is stored; otherwise the item would change its picture and name from
// call to call. If no image suits the type and rarity, the fallback id is used.
void Item::generateImageId() {
    const auto images = StaticDataWrapper::instance().getImagesForItemType(type, rarity);
    imageId = images.empty() ? FALLBACK_IMAGE_ID : plainRandom().pick(images)->id;
}

// A level 3 item with a multiplier of 1.25 gives 37.5, rounded up to 38 points.
double Item::getSalvagePoints() const {
    return std::ceil(level * SALVAGE_POINTS_PER_LEVEL * rarities[rarity].multiplier);
}

// Gives 0 when the item lacks the bonus. If two slots share a type, only the first counts.
BigNumber Item::getAncientLevelsForBonusType(int bonusType) const {
    for (const ItemBonus& bonus : bonuses)
        if (bonus.type == bonusType) return bonus.levels;
    return {};
}

// Takes the level as a parameter so that an upgrade offer can show the level the item would reach.
std::string Item::levelText(double shownLevel) const {
    return _(rarities[rarity].name) + "\n" + _("Level %s", shownLevel) + "\n\n";
}

std::string Item::getStatsText() const {
    std::vector<std::string> texts;
    for (const ItemBonus& bonus : bonuses)
        if (bonus.isPresent()) texts.push_back(getBonusText(bonus.levels, 0, ItemBonusType(bonus.type).ancientId()));
    return join(texts, "\n\n");
}

std::string Item::getBonusText(BigNumber levels, BigNumber addedLevels, int ancientId) const {
    const UserData& user = currentUser();
    const BigNumber total = levels.add(addedLevels);
    // For an equipped item the current levels and the gain are passed apart, so the effect is that
    // of the gain on top of them. For any other item the whole total counts as gain. The line
    // itself shows the total either way: 5 levels and 2 added read as +7.
    const std::string effect = user.items->isEquipped(uid)
                                   ? user.ancients->getAncientBonusForItemLevels(ancientId, levels, addedLevels)
                                   : user.ancients->getAncientBonusForItemLevels(ancientId, 0, total);
    return _n("+%s Level to %s", "+%s Levels to %s", roundedCount(total), Ancient(ancientId).name()) + "\n" +
           StringFormatter::colorize(" (" + effect + ")", "#AAAAAA");
}

// Not const, because generateName stores the name and may pick an image.
TooltipText Item::getTooltip() {
    return {.header = StringFormatter::colorize(generateName(), rarities[rarity].color) + "\n",
            .body = getLevelText() + getStatsText()};
}

// Works on a copy of the bonuses, so asking for an offer leaves the item as it was. Each present
// bonus gains one point, and the item level rises by one for each of them, even where the point
// does not raise that bonus's levels.
ItemUpgrade Item::getUpgradeData() const {
    ItemUpgrade offer;
    offer.newBonuses = bonuses;
    for (ItemBonus& bonus : offer.newBonuses) {
        if (!bonus.isPresent()) continue;
        const ItemBonusType bonusType(bonus.type);
        const BigNumber oldLevels = bonus.levels;
        bonus.points += 1;
        bonus.levels = bonusType.levelsForPoints(bonus.points);
        offer.newStatsText += getBonusText(oldLevels, bonus.levels.subtract(oldLevels), bonusType.ancientId()) + "\n\n";
        ++offer.levelsRaised;
    }
    offer.newLevelText = levelText(level + offer.levelsRaised);
    // The price doubles with each upgrade already made. After three upgrades an item with two
    // bonuses costs 8 * 1.3 = 10.4, rounded up to 11. The index is the number of bonuses present,
    // 0 to 4, which the five factors cover.
    offer.upgradeCost = std::ceil(std::pow(2, upgradeCount) * UPGRADE_COST_FACTORS[offer.levelsRaised]);
    return offer;
}

// The offer must come from this item's present state, since its bonuses replace the current ones
// as a whole. The price is not taken here. An offer that raises nothing is ignored, so it does not
// make the next upgrade dearer.
void Item::upgrade(const ItemUpgrade& offer) {
    if (offer.levelsRaised <= 0) return;
    bonuses = offer.newBonuses;
    upgradeCount += 1;
    level += offer.levelsRaised;
}

// Overwrites the levels from the points, so the points have to be right first; for an item without
// them, migrateItem supplies them.
void Item::recalculateStats() {
    for (ItemBonus& bonus : bonuses)
        if (bonus.isPresent()) bonus.levels = ItemBonusType(bonus.type).levelsForPoints(bonus.points);
}

// Estimates the points from the levels and the item level, and leaves the levels themselves alone.
void Item::migrateItem() {
    // Old builds rounded the levels up, so a bonus's points lie between those of one level less and its own.
    std::vector<std::pair<ItemBonus*, double>> caps;
    double total = 0;
    for (ItemBonus& bonus : bonuses) {
        if (!bonus.isPresent()) continue;
        const double levels = bonus.levels.numberValue();
        const int degree = ItemBonusType(bonus.type).degree();
        // Starts at the lower bound: 5 levels at degree 2 give 16 points, with a cap of 25. At
        // degree 1 the points equal the levels, which is also the cap. The max keeps a bonus below
        // one level from raising a negative number to a power.
        bonus.points = degree == 1 ? levels : std::pow(std::max(levels - 1, 0.0), degree);
        total += bonus.points;
        caps.emplace_back(&bonus, std::pow(levels, degree));
    }
    // Hands out what is missing to the item level one point at a time, in turns, so that bonuses
    // below their cap share it evenly. At level 20, a degree 2 bonus with 4 levels starts at 9 and
    // a degree 1 bonus with 6 levels at 6; the 5 points left all go to the first, which ends at
    // 14. A round that adds nothing ends the loop, either because the total is reached or because
    // the caps are.
    for (bool addedAny = true; addedAny;) {
        addedAny = false;
        for (const auto& [bonus, cap] : caps) {
            if (!(total < level && bonus->points < cap)) continue;
            bonus->points += 1;
            total += 1;
            addedAny = true;
        }
    }
}

}  // namespace ostrevan
