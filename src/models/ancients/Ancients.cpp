/*
 * Keeps the player's ancients by id, draws the offer of new ones, and takes hero souls for summons
 * and levels. An offer is drawn from a copy of the roller, so looking at it uses up no draws; a
 * summon, a reroll or a dismissal skips draws on the roller itself, which moves later offers on.
 * Souls are taken before an ancient is added or raised, so a refused payment leaves the collection
 * and its levels as they were. Bonuses are worked out by the ancient itself, or by a temporary one
 * when it is not owned.
 */
#include "models/ancients/Ancients.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/Repairs.h"
#include "models/UserData.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

/// By the number of ancients owned.
constexpr double SUMMON_PRICES[] = {1,      2,      4,      8,      16,     35,      70,      125,    250,
                                    500,    800,    1200,   1700,   2200,   2750,    3400,    4100,   5000,
                                    6000,   7500,   10000,  12500,  16000,  25000,   35000,   50000,  70000,
                                    100000, 150000, 250000, 400000, 750000, 1400000, 2700000, 5200000};

/// What a newcomer is offered first, so that no early soul is wasted.
constexpr int FIRST_PICKS[] = {29, 5, 19, 4, 15, 8, 3, 9, 14, 13, 28};

// Both counts move the real roller on, because offeredIds spends its own draws on a copy. Without
// such a skip the next random offer would start from the same numbers.
constexpr int DRAWS_PER_SUMMON = 3;
constexpr int DRAWS_PER_REROLL = 4;

const std::map<int, AncientRow>& allRows() {
    return StaticData::instance().rows<AncientRow>();
}

}  // namespace

const ModelSchema& Ancients::schema() const {
    static const ModelSchema schema("Ancients", DynamicCollectionContainer::schema(),
                                    {
                                        field<&Ancients::ancients>("ancients"),
                                        field<&Ancients::ancientsRoller>("ancientsRoller"),
                                        field<&Ancients::numPurchased>("numPurchased"),
                                        field<&Ancients::rerollSoulsSpent>("rerollSoulsSpent"),
                                        field<&Ancients::numRerolls>("numRerolls"),
                                    });
    return schema;
}

// Ids without a table row go first, as nothing could describe or price them. After that the map
// key decides id and uid, whatever the save held there. If the roller is dropped,
// getAncientsRoller makes another on next use.
void Ancients::repair() {
    std::erase_if(ancients, [](const auto& entry) { return !allRows().contains(entry.first); });
    for (const auto& [id, ancient] : ancients) {
        ancient->id = ancient->uid = id;
        repairAmount(ancient->level);
        repairAmount(ancient->spentHeroSouls);
    }
    repairAmount(rerollSoulsSpent);
    dropUnlessSeeded(ancientsRoller);
}

Ancient& Ancients::getAncient(int id) const {
    if (Ancient* ancient = getAncientById(id)) return *ancient;
    throw GameError("Ancient '" + std::to_string(id) + "' does not exist in Ancients.");
}

Ancient& Ancients::ancientToLevel(int id) const {
    if (Ancient* ancient = getAncientById(id)) return *ancient;
    throw GameError("We don't have Ancient '" + std::to_string(id) + "'");
}

Ancient* Ancients::getAncientById(int id) const {
    const auto found = ancients.find(id);
    return found == ancients.end() ? nullptr : found->second.get();
}

bool Ancients::hasAncientWithLevel(int id, BigNumber level) const {
    const Ancient* ancient = getAncientById(id);
    return ancient && ancient->level.gte(level);
}

int Ancients::totalAncientsInGame() {
    return static_cast<int>(allRows().size());
}

BigNumber Ancients::getTotalAncientLevels() const {
    BigNumber sum;
    for (const auto& [id, ancient] : ancients)
        sum.plusEquals(ancient->level);
    return sum;
}

// The seed comes from the user's creation time, so the same user gets the same sequence again. A
// seed below 1, or one that is not a number, fails the test and is replaced by anySeed.
Random& Ancients::getAncientsRoller() {
    if (!ancientsRoller) {
        const double seed = std::floor(std::fmod(currentUser().creationTimestamp, Random::MAX_DRAW));
        ancientsRoller = std::make_shared<Random>();
        ancientsRoller->srand(seed >= 1 ? seed : Random::anySeed());
    }
    return *ancientsRoller;
}

// The number owned is the index: the first summon costs 1, and the sixth, with five owned, costs
// 35. From 34 owned on, the price stays at 5,200,000.
BigNumber Ancients::getPriceToPurchase() const {
    return SUMMON_PRICES[std::min(ancients.size(), std::size(SUMMON_PRICES) - 1)];
}

// The ids come out in ascending order, since the rows are in a map. offeredIds draws by position,
// so this order decides which ancient a draw means.
std::vector<int> Ancients::summonableIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : allRows())
        if (!has(id) && !row.nonTranscendent) ids.push_back(id);
    return ids;
}

// If all first picks are summonable, a newcomer sees 29, 5, 19 and 4; once 5 is owned, 15 moves
// up. Erasing a pick from the pool both skips the owned ones and keeps it from being drawn again.
// Places still free are filled by random draws, and the offer is shorter when the pool runs dry.
std::vector<int> Ancients::offeredIds() {
    // Must stay a copy: with a reference, each look at the offer would change it.
    Random preview = getAncientsRoller();
    std::vector<int> pool = summonableIds();
    std::vector<int> offer;
    if (!currentUser().transcendent && numRerolls == 0)
        for (const int id : FIRST_PICKS)
            if (offer.size() < OFFER_SIZE && std::erase(pool, id) > 0) offer.push_back(id);
    while (offer.size() < OFFER_SIZE && !pool.empty()) {
        const auto pick = pool.begin() + toInt32(preview.range(0, static_cast<double>(pool.size() - 1)));
        offer.push_back(*pick);
        pool.erase(pick);
    }
    return offer;
}

Collection<Ancient> Ancients::getAncientsToChooseFrom() {
    Collection<Ancient> offer;
    for (const int id : offeredIds())
        offer.emplace(id, std::make_shared<Ancient>(id));
    return offer;
}

void Ancients::purchaseAncient(int id) {
    getAncientsRoller().skip(DRAWS_PER_SUMMON);
    if (has(id)) throw GameError("Already bought ancient '" + std::to_string(id) + "'");

    UserData& user = currentUser();
    const auto ancient = std::make_shared<Ancient>(id);
    ancient->level = 1;
    ancient->uid = id;
    ancient->purchaseTime = serverTime();
    // Read before the ancient joins the map, whose size sets the price.
    ancient->spentHeroSouls = getPriceToPurchase();
    user.addSouls(ancient->spentHeroSouls.negate());  // first, so that a refused payment summons nothing
    ancients.emplace(id, ancient);
    // Comes after the insertion so that the count includes the new ancient.
    user.highestHistoricAncients = std::max<double>(user.highestHistoricAncients, numAncients());
}

void Ancients::rerollOffer() {
    numRerolls += 1;
    const auto old = getAncientsToChooseFrom();
    // Only ancients outside the present offer can be new. With 6 summonable that is 2, and waiting
    // for 4 would never end; with 4 or fewer the target is 0 or less and the loop stops at once.
    const int wanted = std::min(OFFER_SIZE, static_cast<int>(summonableIds().size()) - OFFER_SIZE);
    while (UserData::objectDifference(old, getAncientsToChooseFrom()) < wanted)
        getAncientsRoller().skip(DRAWS_PER_REROLL);
}

void Ancients::dismissAll() {
    getAncientsRoller().skip(DRAWS_PER_SUMMON);
    ancients.clear();
    numPurchased = 0;
    rerollSoulsSpent = 0;
}

// The lookup comes first, so an id that is not owned throws before any souls are taken. The level
// and the souls spent change only after the payment went through.
void Ancients::buyLevels(int id, BigNumber levels, BigNumber cost) {
    Ancient& ancient = ancientToLevel(id);
    currentUser().addSouls(cost.negate());
    ancient.spentHeroSouls.plusEquals(cost);
    ancient.level = ancient.level.add(levels).withoutDust();
}

void Ancients::upgradeAncient(int id) {
    buyLevels(id, 1, ancientToLevel(id).getUpgradeCost());
}

void Ancients::upgradeAncientNumTimes(int id, BigNumber levels, BigNumber cost) {
    buyLevels(id, levels, cost.eqN(0) ? Ancient::getBuyableLevelsCost(id) : cost);
}

// The temporary stands at level 0, so its effective level is just what equipment adds.
BigNumber Ancients::getAncientBonus(int id) const {
    const Ancient* owned = getAncientById(id);
    return owned ? owned->getBonusAmount() : Ancient(id).getBonusAmount();
}

std::string Ancients::getAncientBonusForItemLevels(int id, BigNumber includedLevels, BigNumber addedLevels) const {
    // Being a named object, it lets the choice below yield a reference, so an owned ancient is not
    // copied.
    const Ancient unowned(id);
    return (has(id) ? getAncient(id) : unowned).getProcessedEffectDescriptionForItem(includedLevels, addedLevels);
}

}  // namespace ostrevan
