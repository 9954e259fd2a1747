#pragma once

#include "support/game/Play.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace ostrevan {

/// Where a monkey begins: a new player, a few ascensions in, or transcended with everything.
enum class Start { New, Middle, Late };
std::string_view nameOf(Start start);
std::string_view nameOf(Device device);
/// Launches the game on a save of that stage, made by the game's own operations and loaded from the slot. Every
/// request fails at once from then on, so the clan screens only ever report that the server is away.
void launchAt(PlayedGame& game, Start start);

/// Plays a launched game at random, from a seed, through the same input events as a player: taps anywhere and on
/// whatever looks like a button, drags, the back key, the digit keys, the console key, trips to the background and
/// stalls of seconds to days. The same seed on the same save plays the same game.
///
/// The console may open and close, and digits typed into it stay there: the monkey never presses Enter, so it runs
/// no command.
///
/// Every `checkEvery` events it checks the record: no balance negative or NaN, the save written, and both the slot
/// and the export text read back into a fresh record with the same balances. A failed check, or an error that ends
/// an event, fails the test.
class Monkey {
public:
    /// How often each kind of event has been played.
    struct Tally {
        long taps = 0, buttonTaps = 0, monsterTaps = 0, drags = 0, backKeys = 0, digits = 0, consoleKeys = 0, trips = 0,
             jumps = 0, waits = 0, restarts = 0, checks = 0;
    };

    Monkey(PlayedGame& game, std::uint64_t seed);

    /// Plays until `events` have been played or the test has failed. False when it has failed.
    bool play(long events);
    void playOne();
    void checkRecord();

    /// The longest stall of one time jump, and of one trip to the background.
    double maxJumpMs = 3 * 24 * 3'600'000.0;
    /// Whether the game may be closed and launched again from its save now and then.
    bool mayRestart = true;
    long checkEvery = 100;

    long played() const { return _played; }
    const Tally& tally() const { return _tally; }
    /// The last events, oldest first, to say what led to a failure.
    std::string recentEvents() const;

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    bool chance(double probability) { return uniform(0, 1) < probability; }
    /// Spread evenly over the orders of magnitude between them.
    double logUniform(double low, double high);
    Point anywhere();
    void note(std::string event);

    void tapButton();
    void dragSomewhere();
    void stall(double ms);

    PlayedGame& _game;
    std::mt19937_64 _random;
    long _played = 0;
    Tally _tally;
    std::deque<std::string> _recent;
};

}  // namespace ostrevan
