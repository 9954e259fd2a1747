/*
 * Turns a row of "zones" and a level into a running fight: which monster comes next, how many
 * kills are needed and how much time is left. `getNewMonster` picks an id and hands out a monster
 * at full life. `reset` sets the kills and the timer, `update` runs the timer down, and `fail` and
 * `complete` tell the listeners before they change the zone. The treasure generator and the test
 * monster are shared by all zones through one singleton, so they outlast each `Zone`.
 */
#include "models/zones/Zone.h"

#include "core/random/Random.h"
#include "core/text/Translate.h"
#include "core/utils/HolidayChecker.h"
#include "models/UserData.h"
#include "models/items/Items.h"
#include "models/zones/Monster.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace ostrevan {
namespace {

constexpr double TITAN_FIGHT_SECONDS = 31;
constexpr int HIGHEST_MONSTER_ID = 132;
constexpr int HOLIDAY_BOSS_ID = 1;
/// Of zones 100, 200 ... 1000.
constexpr int MILESTONE_BOSS_IDS[] = {110, 109, 108, 111, 112, 113, 116, 114, 115, 117};

struct Spawns {
    Random treasure;
    int testMonster = 0;
};

bool isHoliday() {
    return HolidayChecker::isHalloween() || HolidayChecker::isChristmas() || HolidayChecker::isLunarNewYear() ||
           HolidayChecker::isValentines() || HolidayChecker::isEaster();
}

/// A miss leaves the shared generator where it was.
bool rollTreasureChest() {
    // The chance is tried on a copy, and only a hit moves the shared generator on, so the next
    // roll after a chest starts from a new state.
    Random& shared = Zone::rareSpawnRandom();
    Random preview = shared;
    if (!preview.boolean(currentUser().getTreasureChestChance())) return false;
    shared.rand();
    shared.rand();
    return true;
}

}  // namespace

const TableSchema& ZoneRow::table() {
    static const TableSchema table("zones", {
                                                column<&ZoneRow::name>("name"),
                                                column<&ZoneRow::minLevel>("minLevel"),
                                                column<&ZoneRow::monsterIds>("monsterIds"),
                                                column<&ZoneRow::tile>("tile"),
                                                column<&ZoneRow::background>("background"),
                                                column<&ZoneRow::framesTotal>("framesTotal"),
                                                column<&ZoneRow::bossId>("bossId"),
                                                column<&ZoneRow::subBossId>("subBossId"),
                                                column<&ZoneRow::musicId>("musicId"),
                                            });
    return table;
}

// Ids of 0 or less are dropped, so "3,0,7" gives 3 and 7. The list is appended to, so it has to be
// empty beforehand. The default id at the end means that `pick` has something to choose from.
void ZoneRow::resolve() {
    for (const std::string& piece : split(monsterIds, ','))
        if (const int id = toInt32(textToNumber(piece)); id > 0) monsters.push_back(id);
    if (monsters.empty()) monsters.push_back(Monster::DEFAULT_ID);
}

Random& Zone::rareSpawnRandom() {
    return singleton<Spawns>().treasure;
}

void Zone::setTestMonster(int monsterId) {
    singleton<Spawns>().testMonster = monsterId;
}

std::string Zone::name() const {
    return _(row().name);
}

std::string Zone::fullName() const {
    return isTitanZone ? name() : _("%s Lvl %s", name(), level);
}

std::shared_ptr<Monster> Zone::getNewMonster() {
    std::shared_ptr<Monster> monster;
    if (int& testMonster = singleton<Spawns>().testMonster; testMonster != 0) {
        monster = std::make_shared<Monster>(testMonster, level);
        testMonster = std::min(testMonster, HIGHEST_MONSTER_ID);
    } else {
        monster = std::make_shared<Monster>(isBossZone() ? chooseBossId() : chooseOrdinaryMonsterId(), level);
        monster->isBoss = isBossZone();
    }
    // A new monster has no life until this call, so it comes last, after the flags are set.
    monster->restore();
    return monster;
}

// The holiday boss is tried first, then the milestones, then the row's own bosses. Level 300 takes
// index 2, which is 108; level 1100 is past the table and falls through to the row. Level 15 gets
// the sub-boss if the row has one, while level 5 gets the ordinary boss.
int Zone::chooseBossId() const {
    if (plainRandom().chance(0.5) && isHoliday()) return HOLIDAY_BOSS_ID;
    if (level % 100 == 0 && level >= 100 && level / 100 <= std::ssize(MILESTONE_BOSS_IDS))
        return MILESTONE_BOSS_IDS[level / 100 - 1];
    return isSubBossZone() && level > 10 && subBossId() != 0 ? subBossId() : bossId();
}

// The bonus item goes first and returns before the chest is rolled, so it leaves the treasure
// generator alone.
int Zone::chooseOrdinaryMonsterId() const {
    if (currentUser().items->getBonusItemZone() == level) return Monster::BONUS_ITEM_ID;
    if (rollTreasureChest()) return Monster::TREASURE_CHEST_ID;
    return plainRandom().pick(row().monsters);
}

std::shared_ptr<Monster> Zone::getNewTitan(int titanLevel) const {
    // The kind rises at levels 4, 9, 14 and so on: level 3 gives 0 and id 118, level 4 gives 1 and
    // id 119. From level 44 on it is the last titan, 127. The clamp also keeps the + 1 from
    // overflowing.
    const int kind = (std::clamp(titanLevel, 0, MAX_LEVEL) + 1) / 5;
    auto titan =
        std::make_shared<Monster>(std::min(Monster::FIRST_TITAN_ID + kind, Monster::LAST_TITAN_ID), titanLevel);
    titan->isTitan = true;
    titan->restore();
    return titan;
}

void Zone::update(double seconds) {
    // Other zones keep their full timer, as `ZoneManager` fails a zone whose time is at 0.
    if (isBossZone() || isTitanZone) _timeLeft = std::max(0.0, _timeLeft - seconds);
}

double Zone::progressGoal() const {
    return isBossZone() ? 1 : currentUser().getZoneMonsterRequirement();
}

void Zone::reset() {
    _progress = 0;
    // `isTitanZone` must be set before this runs, or the arena gets the boss time.
    _timeLeft = isTitanZone ? TITAN_FIGHT_SECONDS : currentUser().getBossZoneTime();
}

// Listeners still see the old kills and the spent timer. A frozen arena is skipped by
// `ZoneManager::update`, so its failure is not announced again on the next tick.
void Zone::fail() {
    announce(ZoneStatus::Fail);
    if (isTitanZone)
        frozen = true;
    else
        reset();
}

void Zone::complete() {
    announce(ZoneStatus::Complete);
    reset();
}

void Zone::announce(ZoneStatus status) const {
    if (statusSignal) statusSignal->emit(status);
}

}  // namespace ostrevan
