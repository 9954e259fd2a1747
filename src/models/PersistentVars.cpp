/*
 * Player flags and options are saved through a schema that ties each field to a key, and they can
 * also be read and written by name. A name that matches no boolean field falls through to a map
 * held only in memory. Reading and writing search in the same order, so a value is found again
 * where it was put.
 */
#include "models/PersistentVars.h"

namespace ostrevan {

const ModelSchema& PersistentVars::schema() const {
    // Built once, on the first call, and shared by all instances. The strings are the keys in
    // saved documents, so renaming one would lose the value stored under the old key. A new member
    // is not saved until it has an entry here.
    static const ModelSchema schema(
        "PersistentVars", Model::schema(),
        {
            field<&PersistentVars::showBossDefeatHelp>("showBossDefeatHelp"),
            field<&PersistentVars::showLevel100Help>("showLevel100Help"),
            field<&PersistentVars::showPrimalBossHelp>("showPrimalBossHelp"),
            field<&PersistentVars::showGildedHeroHelp>("showGildedHeroHelp"),
            field<&PersistentVars::showItemHelp>("showItemHelp"),
            field<&PersistentVars::bossDefeatHelpTimestamp>("bossDefeatHelpTimestamp"),
            field<&PersistentVars::previousPermaAdsTimestamp>("previousPermaAdsTimestamp"),
            field<&PersistentVars::previousEventAdsTimestamp>("previousEventAdsTimestamp"),
            field<&PersistentVars::previousMainScreenAdsTimestamp>("previousMainScreenAdsTimestamp"),
            field<&PersistentVars::didPurchaseSkill>("didPurchaseSkill"),
            field<&PersistentVars::didUseSkill>("didUseSkill"),
            field<&PersistentVars::didOpenShop>("didOpenShop"),
            field<&PersistentVars::didOpenAncientScreen>("didOpenAncientScreen"),
            field<&PersistentVars::didOpenOnlineSave>("didOpenOnlineSave"),
            field<&PersistentVars::fullScreen>("fullScreen"),
            field<&PersistentVars::notificationsEnabled>("notificationsEnabled"),
            field<&PersistentVars::goldNotificationsEnabled>("goldNotificationsEnabled"),
            field<&PersistentVars::cooldownNotificationsEnabled>("cooldownNotificationsEnabled"),
            field<&PersistentVars::mercenaryNotificationsEnabled>("mercenaryNotificationsEnabled"),
            field<&PersistentVars::nextRatePromptTime>("nextRatePromptTime"),
            field<&PersistentVars::minigameWon>("minigameWon"),
            field<&PersistentVars::minigamePlayed>("minigamePlayed"),
            field<&PersistentVars::minigameClosest>("minigameClosest"),
            field<&PersistentVars::eventTokens>("eventTokens"),
            field<&PersistentVars::karma>("karma"),
            field<&PersistentVars::eventTokenRequestTimestamp>("eventTokenRequestTimestamp"),
            field<&PersistentVars::minigameHelp>("minigameHelp"),
            field<&PersistentVars::allVisualEffects>("allVisualEffects"),
            field<&PersistentVars::preloadAds>("preloadAds"),
            field<&PersistentVars::showAscensionHint>("showAscensionHint"),
        });
    return schema;
}

std::optional<bool> PersistentVars::getVariable(std::string_view name) const {
    // The test is whether the field exists, not what it holds. A switch that is off, such as
    // `didOpenShop` at its default, therefore answers false and does not go on to the map.
    if (const bool* flag = findField<bool>(name)) return *flag;
    const auto found = _unsavedFlags.find(name);
    // An absent entry gives no value, which differs from a flag that was set to false. A bare `if`
    // on the result would only tell whether there is a value.
    return found == _unsavedFlags.end() ? std::nullopt : std::optional(found->second);
}

// Setting an unknown name creates its flag and setting it again overwrites it. A misspelt switch
// therefore raises no error: the value goes into the map and is gone when this object is.
void PersistentVars::setVariable(std::string_view name, bool value) {
    if (bool* flag = findField<bool>(name))
        *flag = value;
    else
        _unsavedFlags[std::string(name)] = value;
}

}  // namespace ostrevan
