#pragma once

namespace ostrevan {

class BattleManager;
class Game;
class UserData;

/// Hands out what the battle overlay's gift button holds: the gild due for every tenth zone from 100 on, and
/// behind it four one-off gifts of souls and free card respecs. The record decides what is due and keeps what was
/// given.
class DevGiftCollector {
public:
    /// The ids of the one-off gifts.
    static constexpr int FIRST_HUNDRED_GIFT = 1;
    static constexpr int LAST_GIFT = 4;

    void init(UserData& userData, Game& game);

    /// Gives the gift and shows its message; an unknown id does nothing.
    void collectDevGift(int id);
    /// The first of gifts 2, 3 and 4 that is still to be given, if any. Gift 1 only comes by its id.
    void collectNextGift();
    /// The zone gild that is due, revealed in its chest.
    void collectEpicHero();

private:
    UserData* _userData = nullptr;
    Game* _game = nullptr;
    BattleManager* _battleManager = nullptr;
};

}  // namespace ostrevan
