#pragma once

#include "core/data/TableModel.h"
#include "models/zones/ZoneStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class Monster;
class Random;

struct ZoneRow {
    std::string name;
    int minLevel = 0;
    std::string monsterIds;
    int tile = 0;
    int background = 0;
    int framesTotal = 0;
    int bossId = 0;
    int subBossId = 0;
    int musicId = 0;

    std::vector<int> monsters;  ///< `monsterIds` as a list; never empty

    static const TableSchema& table();
    void resolve();
};

/// One level of the current user's world: its kills so far, its boss timer and its choice of the next monster.
/// It is never saved; `ZoneManager` makes a new one for every change of zone.
class Zone : public TableModel<ZoneRow> {
public:
    static constexpr int BOSS_ZONE_MODULUS = 5;
    static constexpr int TITAN_ARENA_ID = 13;
    /// Far beyond play. It bounds the loops over zones, whatever a damaged save claims.
    static constexpr int MAX_LEVEL = 1'000'000;

    int level = 0;
    int height = 0;  ///< always equal to `level`
    bool isTitanZone = false;
    bool frozen = false;  ///< the timer stands still
    /// The zone manager's, from when the zone becomes current.
    ZoneStatusSignal* statusSignal = nullptr;

    explicit Zone(int zoneId = 0, int atLevel = 0) : TableModel(zoneId), level(atLevel), height(atLevel) {}

    /// The treasure generator. Only kills and chests move it, so leaving a zone and coming back rolls the same.
    static Random& rareSpawnRandom();
    /// From now on every new monster is this one; 0 ends that.
    static void setTestMonster(int monsterId);

    /// Translated.
    std::string name() const;
    /// With the level, except in the titan arena.
    std::string fullName() const;
    int minLevel() const { return row().minLevel; }
    const std::string& monsterIds() const { return row().monsterIds; }
    int tile() const { return row().tile; }
    int background() const { return row().background; }
    int framesTotal() const { return row().framesTotal; }
    int bossId() const { return row().bossId; }
    int subBossId() const { return row().subBossId; }
    int musicId() const { return row().musicId; }

    static bool isBossLevel(int level) { return level % BOSS_ZONE_MODULUS == 0; }
    bool isBossZone() const { return isBossLevel(level); }
    bool isSubBossZone() const { return level % 10 == 5; }

    /// Both come at full life.
    std::shared_ptr<Monster> getNewMonster();
    std::shared_ptr<Monster> getNewTitan(int titanLevel) const;

    /// In seconds. Only boss zones and the titan arena count down.
    double timeLeft() const { return _timeLeft; }
    void update(double seconds);
    int progress() const { return _progress; }
    double progressGoal() const;
    void incrProgress() { ++_progress; }
    bool isCompleted() const { return _progress >= progressGoal(); }

    /// No kills and a full timer.
    void reset();
    /// Announces it; then the titan arena freezes and any other zone resets.
    void fail();
    /// Announces it, then resets.
    void complete();

private:
    int chooseBossId() const;
    int chooseOrdinaryMonsterId() const;
    void announce(ZoneStatus status) const;

    double _timeLeft = 0;
    int _progress = 0;
};

}  // namespace ostrevan
