#pragma once

#include "core/numbers/BigNumber.h"
#include "platform/io/Json.h"

#include <string>

namespace ostrevan {

class FlurryManager;
class UserData;

/// The catalogue of the game's analytics events. Each adds the player's state of that moment to its own values, so
/// it matters whether it is sent before or after the deed. Nothing is sent before `init`.
class SkarvinFlurryManager {
public:
    static SkarvinFlurryManager& instance();

    void init(const FlurryManager& flurryManager, UserData& userData);

    // Heroes and skills. Names are the ones that the player sees.

    /// Before the purchase is applied; `levelHero` follows it.
    void hireHero(const std::string& name, const BigNumber& goldUsed) const;
    void levelHero(const std::string& name, const BigNumber& goldUsed, int currentLevel) const;
    void buyUpgrade(const std::string& name, double goldUsed) const;
    /// These two before the skill runs.
    void useSkill(const std::string& name) const;
    void useZorvane(bool doubled) const;
    void useDegild() const { sendStandard("use_degild"); }
    void useBoost() const { sendStandard("use_boost"); }

    // Ancients and ascension, each after the deed

    void openSummonAncient() const { sendStandard("open_summon_new_ancient"); }
    void acceptAncient(const std::string& name, const BigNumber& soulsUsed) const;
    void rerollAncientList(const BigNumber& soulsUsed) const;
    void levelAncient(const std::string& name, const BigNumber& soulsUsed, const BigNumber& currentLevel) const;
    void ascend(const BigNumber& upcomingSouls) const;

    // Premium currency and equipment

    void openGetMoreRubies() const { sendStandard("open_get_more_rubies"); }
    /// After the charge.
    void useRubies(const std::string& purchaseName, double rubiesUsed) const;
    void salvageJunkRelics() const { sendStandard("salvage_junk_relics"); }

    // Clans

    void joinClan() const { sendStandard("join_a_clan"); }
    void leaveClan() const { sendStandard("leave_a_clan"); }
    void requestToJoinClan() const { sendStandard("request_to_join_a_clan"); }
    void startRaid() const { sendStandard("start_raid"); }
    void claimImmortalRewards(double soulsGained) const;

    // Too frequent to be worth their traffic: the game sends none of these.

    void completeLevel() const { sendStandard("complete_a_level"); }
    void enterNewLevel() const { sendStandard("enter_a_new_level"); }
    void killBoss() const { sendStandard("kill_a_boss"); }
    void killPrimalBoss() const { sendStandard("kill_a_primal_boss"); }
    void gainRelic() const { sendStandard("gain_a_relic"); }
    void attackFirstMonster() const;
    void gainRubies(double rubiesGained) const;

private:
    /// How much of the player's state an event carries. Each set holds the one before it.
    enum class Set { Basic, Progress, Wealth, Standard };

    void send(const char* event, Set set, Json params) const;
    void sendStandard(const char* event) const;

    const FlurryManager* _flurryManager = nullptr;
    UserData* _userData = nullptr;
};

}  // namespace ostrevan
