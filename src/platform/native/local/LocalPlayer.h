#pragma once

#include "platform/native/GamesService.h"

#include <array>
#include <map>

namespace ostrevan {

/// The one account of the games-service stand-ins, kept in `<data dir>/LocalPlayer.json`. It is a file of its own so
/// that it outlives a lost save, whose cloud copy its id then finds again.
class LocalPlayer {
public:
    enum class Table { Scores, Steps, Percentages, Events, ClaimedMilestones };
    using Entries = std::map<std::string, double>;

    static LocalPlayer& instance();

    /// Reads the file, or makes the account. False when there is none and none can be written.
    bool signIn();
    /// Empty until `signIn` has succeeded.
    const std::optional<GamesPlayer>& identity() const { return _identity; }

    const Entries& entries(Table table) const { return _tables.at(static_cast<std::size_t>(table)); }
    /// 0 where there is no entry.
    double valueOf(Table table, const std::string& key) const;
    /// Keeps the greater of the two values, as leaderboards and achievements do. Nothing while signed out.
    void raiseTo(Table table, const std::string& key, double value);

    /// Shows the table as a plain list: all of it, or the entry of `onlyKey`.
    void show(Table table, const std::string& onlyKey = {}, std::function<void()> onClosed = {}) const;

private:
    static constexpr std::array TABLE_NAMES{"scores", "steps", "percentages", "events", "claimedMilestones"};

    /// Gives the id; empty when there is no usable file.
    std::string read();
    bool write(const std::string& id) const;

    std::optional<GamesPlayer> _identity;
    std::array<Entries, TABLE_NAMES.size()> _tables;
};

}  // namespace ostrevan
