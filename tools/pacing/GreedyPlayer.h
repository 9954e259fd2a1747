#pragma once

#include "core/numbers/BigNumber.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class Hero;
class ManualClock;
class Monster;
class Upgrade;
class UserData;
class Zone;

/// A moment worth reporting, in seconds of play since the first tap.
struct Milestone {
    double seconds;
    std::string what;
};

/// Plays the real rules as a diligent, not very clever player would: taps all the time, fires every skill when it is
/// ready, buys whatever gives the most damage for the drell, falls back to farm when a boss is too strong, and
/// ascends once a run has clearly stalled. There is no screen: a fight is stepped from one event (a kill, a skill
/// starting or ending, a boss timer running out) to the next, and farming is counted in batches of kills.
class GreedyPlayer {
public:
    struct Options {
        double tapsPerSecond = 5;
        double days = 30;
        /// A run with no new zone for this long has stalled.
        double stallMinutes = 30;
        bool verbose = false;
    };

    GreedyPlayer(UserData& user, ManualClock& clock, Options options);

    void play();

    const std::vector<Milestone>& milestones() const { return _milestones; }
    double seconds() const;

private:
    struct Purchase {
        double value = 0;  ///< damage per second gained for each piece of drell
        double cost = 0;
        int heroId = 0;
        int levels = 0;
        int upgradeId = 0;
    };

    struct Rates {
        double dps = 0;        ///< heroes, with the skills that run
        double tapDamage = 0;  ///< one tap, crits averaged in
        double tapsPerSecond = 0;
        double total() const { return dps + tapDamage * tapsPerSecond; }
    };

    // Fighting
    Rates rates() const;
    /// Fights the monster to its death, or to the end of the boss timer. True when it died.
    bool fight(Monster& monster, Zone& zone);
    void collectKill(const Monster& monster);
    void progress();
    void farm();
    bool canBeatBoss() const;
    double nextSkillEvent() const;
    void advance(double seconds);

    // Decisions
    void useReadySkills();
    void spendGold();
    std::vector<Purchase> candidates() const;
    Purchase heroPurchase(const Hero& hero, int levels) const;
    double upgradeGain(const Upgrade& upgrade) const;
    void buy(const Purchase& purchase);
    void maybeAscend();
    void spendSouls();
    void collectGifts();

    void note(std::string what);
    void noteOnce(const std::string& key, std::string what);
    void noteZones();

    UserData& _user;
    ManualClock& _clock;
    Options _options;
    double _startMs = 0;

    bool _farming = false;
    double _lastNewZoneAt = 0;
    double _runStartedAt = 0;
    int _runs = 1;
    int _bestZoneEver = 0;
    int _previousRunZone = 0;
    double _cheapest = 0;  ///< nothing worth buying costs less
    double _incomePerSecond = 0;
    double _tapsOwed = 0;  ///< made but not yet counted
    std::vector<Milestone> _milestones;
    std::map<std::string, bool> _noted;
};

}  // namespace ostrevan
