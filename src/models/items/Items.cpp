/*
 * Keeps the player's items by uid and, apart from them, a map that tells which slot holds which
 * uid, so adding, moving and salvaging must keep the two in step. New items are drawn from a saved
 * generator, and a second one fixes the zone of each ascension's bonus item. `repair` may drop
 * these generators, and the migration has to make them again before an item is drawn. Salvaging a
 * batch first collects the uids of the slots beyond the worn ones, then deletes item by item.
 */
#include "models/items/Items.h"

#include "models/Repairs.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/items/ItemBonusType.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ostrevan {
namespace {

constexpr double ZONES_PER_ITEM_LEVEL = 25;
/// The weights of one, two, three and four bonuses.
constexpr std::array<double, 4> BONUS_COUNT_WEIGHTS = {6, 5, 4, 3};
constexpr int DRAWS_PER_BONUS_ZONE = 4;

// Zones 1 to 25 give level 1 and zone 26 gives level 2. The lower bound of 1 matters for zone 0,
// which would otherwise give an item without levels.
double itemLevelOfZone(int zone) {
    return std::max(1.0, std::ceil(zone / ZONES_PER_ITEM_LEVEL));
}

/// Every bonus needs a point, so an item has no more of them than levels.
int drawBonusCount(Random& roller, double level) {
    // Returns without a draw, so a level 1 item leaves the generator where it was.
    if (level == 1) return 1;
    // A level 3 item chooses among the weights 6, 5 and 4 only, so four bonuses cannot come up.
    // The position counts from 0, hence the added 1.
    const auto most = static_cast<std::size_t>(std::min<double>(level, BONUS_COUNT_WEIGHTS.size()));
    return roller.weightedPosition(std::span(BONUS_COUNT_WEIGHTS).first(most)) + 1;
}

// All candidates weigh the same, and a drawn type is taken out, so no two bonuses of an item share
// one. The map orders them by id, which keeps the result of a given seed stable.
void drawBonusTypes(Random& roller, std::span<ItemBonus> bonuses) {
    std::map<int, double> candidates;
    for (const auto& [id, row] : StaticData::instance().rows<ItemBonusTypeRow>())
        if (!Ancient(row.ancientId).nonTranscendent()) candidates[id] = 1;
    for (ItemBonus& bonus : bonuses) {
        bonus.type = roller.weightedChoice(candidates);
        candidates.erase(bonus.type);
    }
}

/// The first bonus, which names the item, gets the largest share.
void drawPoints(Random& roller, std::span<ItemBonus> bonuses, double level) {
    // Each draw leaves at least one point for every bonus still to come. With level 10 and three
    // bonuses, the first share lies in 1 to 8; if it is 3, the second lies in 1 to 6; if that is
    // 5, the last gets the remaining 2. Sorted, the shares are 5, 3 and 2, and they still add up
    // to the level.
    std::vector<double> shares;
    double left = level;
    for (auto sharesAfter = static_cast<double>(bonuses.size() - 1); sharesAfter > 0; --sharesAfter) {
        shares.push_back(roller.range(1, left - sharesAfter));
        left -= shares.back();
    }
    shares.push_back(left);
    std::ranges::sort(shares, std::greater());
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        bonuses[i].points = shares[i];
}

// Every fifth zone, and also zone 0, on which the loop in `getBonusItemZone` relies to start.
bool isBossZone(double zone) {
    return std::fmod(zone, 5) == 0;
}

}  // namespace

const ModelSchema& Items::schema() const {
    static const ModelSchema schema("Items", DynamicCollectionContainer::schema(),
                                    {
                                        field<&Items::items>("items"),
                                        field<&Items::slots>("slots"),
                                        field<&Items::equipmentSlots>("equipmentSlots"),
                                        field<&Items::salvagePoints>("salvagePoints"),
                                        field<&Items::gotAscensionItem>("gotAscensionItem"),
                                        field<&Items::ascensionItemsRoller>("ascensionItemsRoller"),
                                        field<&Items::guildItemsRoller>("guildItemsRoller"),
                                        field<&Items::bonusZoneRoller>("bonusZoneRoller"),
                                    });
    return schema;
}

void Items::repair() {
    constexpr int MAX_UID = 1'000'000'000;
    // Unusable items go first, because the checks of the uid counter and of the slots below
    // compare against those that remain.
    std::erase_if(
        items, [](const auto& entry) { return entry.first < 1 || entry.first > MAX_UID || !entry.second->repair(); });
    // A counter that lags behind the items, or is about to run out, would refuse every new one.
    if (!_currentUids && !items.empty()) _currentUids.emplace();
    if (_currentUids) {
        const int firstFree = items.empty() ? 1 : items.rbegin()->first + 1;
        // With 7 as the highest uid, a counter of 5 becomes 8. The condition is a negated range
        // check so that a NaN counter is reset as well.
        if (double& next = (*_currentUids)["items"]; !(next >= firstFree && next <= MAX_UID)) next = firstFree;
    }
    for (const auto& [uid, item] : items)
        item->uid = uid;
    // Slots are visited in ascending order, so an item found in two of them keeps the lower one.
    std::set<int> placed;
    std::erase_if(slots, [&](const auto& entry) {
        const auto [slotId, uid] = entry;
        return slotId < 1 || slotId > MAX_SLOTS || !items.contains(uid) || !placed.insert(uid).second;
    });
    keepWithin(salvagePoints, 0, std::numeric_limits<double>::max());
    for (auto* roller : {&ascensionItemsRoller, &guildItemsRoller, &bonusZoneRoller})
        dropUnlessSeeded(*roller);
}

const std::shared_ptr<Item>& Items::getItem(int uid) const {
    const auto found = items.find(uid);
    if (found == items.end()) throw GameError("Item '" + std::to_string(uid) + "' does not exist in inventory.");
    return found->second;
}

std::shared_ptr<Item> Items::getItemInSlot(int slotId) const {
    const auto slot = slots.find(slotId);
    return slot == slots.end() ? nullptr : getItem(slot->second);
}

std::optional<int> Items::getSlotFromItem(int uid) const {
    for (const auto& [slotId, held] : slots)
        if (held == uid) return slotId;
    return std::nullopt;
}

// Having a slot is not enough: slots above `equipmentSlots` belong to the junk pile.
bool Items::isEquipped(int uid) const {
    const auto slotId = getSlotFromItem(uid);
    return slotId && *slotId <= equipmentSlots;
}

int Items::getFreeSlot() const {
    for (int slotId = 1; slotId <= MAX_SLOTS; ++slotId)
        if (!slots.contains(slotId)) return slotId;
    logDebug("No free slots");
    return NO_SLOT;
}

bool Items::hasNewItem() const {
    return std::ranges::any_of(items, [](const auto& entry) { return entry.second->isNew; });
}

BigNumber Items::getAncientLevelsForBonusType(int bonusType) const {
    BigNumber sum;
    for (const auto& [slotId, uid] : slots) {
        // The map is ordered by slot, so nothing after the first junk slot can be worn.
        if (slotId > equipmentSlots) break;
        if (const BigNumber levels = getItem(uid)->getAncientLevelsForBonusType(bonusType); levels.base != 0)
            sum.plusEquals(levels);
    }
    return sum;
}

// With all slots taken the item is still stored and counted, only without a slot;
// `moveUnslottedItems` can place it once one is free.
int Items::addItem(const std::shared_ptr<Item>& item) {
    if (!item) return -1;
    item->uid = appendToCollection("items", item);
    currentUser().totalRelicsReceived += 1;
    if (const int slotId = getFreeSlot(); slotId != NO_SLOT) slots[slotId] = item->uid;
    return item->uid;
}

void Items::moveItem(int uid, int targetSlotId) {
    if (targetSlotId < 1 || targetSlotId > MAX_SLOTS)
        throw GameError("targetSlotId has to be between 1 and " + std::to_string(MAX_SLOTS));
    // Called for its exception: an unknown uid must fail before any slot changes.
    getItem(uid);
    // The item in the target slot takes over the old slot; with an empty target the old slot is
    // freed, so the moved item never holds two. Moving an item to its own slot changes nothing.
    if (const auto oldSlotId = getSlotFromItem(uid)) {
        if (const auto target = slots.find(targetSlotId); target != slots.end())
            slots[*oldSlotId] = target->second;
        else
            slots.erase(*oldSlotId);
    }
    slots[targetSlotId] = uid;
}

void Items::moveUnslottedItems() {
    for (const auto& [uid, item] : items) {
        if (getSlotFromItem(uid)) continue;
        const int slotId = getFreeSlot();
        if (slotId == NO_SLOT) return;
        slots[slotId] = uid;
    }
}

void Items::deleteItem(int uid) {
    // The value has to be credited while the item still exists; its slot goes afterwards, since
    // `getItemInSlot` throws for a slot whose uid is gone.
    salvagePoints += getItem(uid)->getSalvagePoints();
    items.erase(uid);
    std::erase_if(slots, [uid](const auto& slot) { return slot.second == uid; });
}

// Returns a copy of the uids, which lets `salvageAllJunk` erase slots while it walks through them.
std::vector<int> Items::junkUids() const {
    std::vector<int> uids;
    for (auto slot = slots.upper_bound(equipmentSlots); slot != slots.end(); ++slot)
        uids.push_back(slot->second);
    return uids;
}

void Items::salvageAllJunk() {
    for (const int uid : junkUids())
        deleteItem(uid);
}

double Items::getJunkPileSalvagePoints() const {
    double sum = 0;
    for (const int uid : junkUids())
        sum += getItem(uid)->getSalvagePoints();
    return sum;
}

int Items::salvageLength() const {
    return std::max(0, length() - equipmentSlots);
}

// The draws share one generator, so adding, dropping or reordering one changes every item that
// follows from the same seed. The bonuses must have their points before `recalculateStats`, and
// the name comes last because it depends on what was drawn.
std::shared_ptr<Item> Items::getNextAscensionItem(bool bought) {
    const UserData& user = currentUser();
    Random& roller = *ascensionItemsRoller;
    auto item = std::make_shared<Item>();

    item->level = itemLevelOfZone(bought ? user.highestFinishedZonePersist : user.highestFinishedZone);
    // A best zone of 250 gives level 10, so a bought item gets a level from 8 to 10.
    if (bought) item->level = roller.range(std::ceil(item->level * 0.75), item->level);
    item->rarity = Item::rarities.draw(roller);
    const auto bonuses = std::span(item->bonuses).first(drawBonusCount(roller, item->level));
    drawBonusTypes(roller, bonuses);
    drawPoints(roller, bonuses, item->level);
    item->recalculateStats();
    item->type = roller.pick(Item::itemTypes);
    item->generateName();
    return item;
}

std::shared_ptr<Item> Items::onGetAscensionItem() {
    // From here on `getBonusItemZone` gives `NO_ZONE`, until `onAscend` clears the flag.
    gotAscensionItem = true;
    return getItem(addItem(getNextAscensionItem()));
}

std::shared_ptr<Item> Items::buyAscensionItem() {
    const int uid = addItem(getNextAscensionItem(true));
    // `getBonusItemZone` only looks ahead on a copy, so this skip is what moves the bonus item to
    // a newly drawn zone.
    bonusZoneRoller->skip(DRAWS_PER_BONUS_ZONE);
    return getItem(uid);
}

void Items::onAscend() {
    bonusZoneRoller->skip(DRAWS_PER_BONUS_ZONE);
    gotAscensionItem = false;
    salvageAllJunk();
}

int Items::getBonusItemZone() const {
    const UserData& user = currentUser();
    // A reset is announced before the migration has made the generator.
    if (user.numWorldResets == 0 || gotAscensionItem || !bonusZoneRoller) return NO_ZONE;

    // The range runs from the start to about two thirds of the best zone, but is widened when the
    // start is close to that end. A best zone of 1001 gives a reach of 661 and a narrowest width
    // of 199: starting at 1 the range is 99 to 661, starting at 500 it is 500 to 699.
    const double start = user.ancients->startingZone();
    const double reach = std::ceil(user.highestFinishedZonePersist * 0.66);
    const double narrowest = std::ceil(reach * 0.3);
    const double low = std::max(99.0, start);
    const double high = std::max(101.0, reach - start <= narrowest ? start + narrowest : reach);
    // With a boss zone as the only candidate, the loop below would never end.
    if (low == high && isBossZone(low)) return clampToInt32(low + 1);

    // Drawing from a copy makes repeated calls agree for as long as the range and the generator
    // stay the same.
    Random preview = *bonusZoneRoller;
    double zone = 0;
    while (isBossZone(zone))
        zone = preview.range(low, high);
    return clampToInt32(zone);
}

}  // namespace ostrevan
