#pragma once

namespace ostrevan {

class UserData;

// Each turns a new current user into a player of that stage, by the game's own operations, on any static data.
// The player stands at a boss that the heroes cannot beat yet.

/// A few ascensions in: some ancients, gilds, equipment and mercenaries.
void makeMiddleGame(UserData& user);
/// Transcended, with every hero, upgrade and ancient, a full roster on quests and a junk pile.
void makeLateGame(UserData& user);

/// Spends the gold on levels and upgrades, dearest hero first.
void spendGoldOnHeroes(UserData& user);

}  // namespace ostrevan
