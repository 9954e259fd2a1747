#pragma once

#include "core/data/TableModel.h"
#include "platform/runtime/Signal.h"

#include <memory>
#include <string>

namespace ostrevan {

struct MonsterRow {
    std::string name;
    std::string description;
    BigNumber baseLife;
    std::string lifeFormula;
    double baseGold = 0;
    std::string goldFormula;
    int assetId = 0;
    double baseSize = 0;
    int dieSoundId = 0;
    std::string mobileAsset;
    double mobileSize = 1;

    static const TableSchema& table();
};

/// What a monster needs of its picture. The world's `Avatar` is one.
class MonsterAvatar {
public:
    virtual ~MonsterAvatar() = default;
    virtual void playDie() = 0;
    virtual void dispose() = 0;
};

/// One enemy. It is never saved; its life and gold are those of the current user's world.
class Monster : public TableModel<MonsterRow>, public std::enable_shared_from_this<Monster> {
public:
    static constexpr int DEFAULT_ID = 1;         ///< the yardstick of the idle estimates
    static constexpr int GOLD_REFERENCE_ID = 2;  ///< the yardstick of gold gifts
    static constexpr int FIRST_TITAN_ID = 118;
    static constexpr int LAST_TITAN_ID = 127;
    static constexpr int BONUS_ITEM_ID = 128;
    static constexpr int TREASURE_CHEST_ID = 131;

    int level = 0;
    bool isBoss = false;
    bool isTitan = false;
    const int uid;
    double creationTime = 0;  ///< seconds of the battle clock; the battle sets it

    /// It has no life until `restore`.
    explicit Monster(int monsterId = 0, int atLevel = 0, bool asBoss = false);

    // Both are translated.
    std::string name() const;
    std::string description() const;
    const BigNumber& baseLife() const { return row().baseLife; }
    const std::string& lifeFormula() const { return row().lifeFormula; }
    double baseGold() const { return row().baseGold; }
    const std::string& goldFormula() const { return row().goldFormula; }
    int assetId() const { return row().assetId; }
    double baseSize() const { return row().baseSize; }
    int dieSoundId() const { return row().dieSoundId; }
    const std::string& mobileAsset() const { return row().mobileAsset; }
    double mobileSize() const { return row().mobileSize; }

    /// Worked out anew on every call. When it has changed, a living monster keeps its fraction of life.
    BigNumber maxLife();
    static BigNumber getTitanMaxHealth(int titanLevel);
    BigNumber goldReward() const;

    const BigNumber& curLife() const { return _curLife; }
    void setCurLife(const BigNumber& life) { _curLife = life; }
    void restore() { _curLife = maxLife(); }
    bool isDead() const { return _curLife.lteN(0); }
    bool isAlive() const { return _curLife.gtN(0); }
    /// A monster dies once; damage to a dead one is ignored.
    void takeDamage(const BigNumber& amount);
    /// Starts the avatar's death, then raises `deathSignal`.
    void die();
    Signal<Monster&>& deathSignal() { return _deathSignal; }

    /// Null until the world has given it one (`generateAvatar`).
    const std::shared_ptr<MonsterAvatar>& avatar() const { return _avatar; }
    void setAvatar(std::shared_ptr<MonsterAvatar> avatar) { _avatar = std::move(avatar); }

    /// Disposes the avatar, if any, and drops the listeners.
    void dispose() override;

private:
    BigNumber lifeFactor() const;

    BigNumber _curLife;
    BigNumber _maxLife = 1;
    std::shared_ptr<MonsterAvatar> _avatar;
    Signal<Monster&> _deathSignal;
};

}  // namespace ostrevan
