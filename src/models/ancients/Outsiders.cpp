/*
 * Matches the player's outsiders to the static table by dropping unknown ones and adding absent
 * ones, sells their levels for ancient souls and answers what each bonus is worth.
 */
#include "models/ancients/Outsiders.h"

#include "models/Repairs.h"
#include "models/UserData.h"

namespace ostrevan {

const ModelSchema& Outsiders::schema() const {
    static const ModelSchema schema("Outsiders", DynamicCollectionContainer::schema(),
                                    {field<&Outsiders::outsiders>("outsiders")});
    return schema;
}

void Outsiders::repair() {
    constexpr double MAX_LEVEL = 1e9;
    const auto& rows = StaticData::instance().rows<OutsiderRow>();
    // Unknown ids go first, so the loop below meets only ids that have a row.
    std::erase_if(outsiders, [&](const auto& entry) { return !rows.contains(entry.first); });
    for (const auto& [id, outsider] : outsiders) {
        outsider->id = outsider->uid = id;
        keepWithin(outsider->level, 0, MAX_LEVEL);
    }
}

void Outsiders::addMissing() {
    for (const auto& [id, outsider] : StaticData::instance().getAll<Outsider>()) {
        outsider->uid = id;
        // An id already present keeps its entry and level, because emplace does not overwrite.
        outsiders.emplace(id, outsider);
    }
}

void Outsiders::upgradeOutsider(int id) {
    const auto found = outsiders.find(id);
    if (found == outsiders.end()) throw GameError("Outsider '" + std::to_string(id) + "' does not exist in Outsiders.");
    Outsider& outsider = *found->second;
    // Read once, before the level rises, so the souls taken and the souls recorded as spent are
    // the same amount.
    const double cost = outsider.getUpgradeCost();
    currentUser().ancientSouls -= cost;
    outsider.spentAncientSouls += cost;
    outsider.level += 1;
}

double Outsiders::getOutsiderBonus(int id) const {
    const auto found = outsiders.find(id);
    // An absent outsider answers with the bonus of a newly made one, so callers need no check.
    return found == outsiders.end() ? Outsider(id).getBonusAmount() : found->second->getBonusAmount();
}

}  // namespace ostrevan
