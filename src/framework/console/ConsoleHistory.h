#pragma once

#include <deque>
#include <string>

namespace ostrevan {

/// The last lines typed into the console, oldest first, and a position among them for the arrow keys.
class ConsoleHistory {
public:
    explicit ConsoleHistory(int capacity = 25) : _capacity(capacity) {}

    int size() const { return static_cast<int>(_commands.size()); }
    /// Ignores an empty line; any other puts the position one past the newest.
    void push(std::string line);
    /// Towards the newest and one past it. Both answer with the new position.
    int moveIndexUp();
    /// Towards the oldest.
    int moveIndexDown();
    /// Empty for a position outside the list.
    std::string getCommandAtIndex(int position) const;

private:
    std::deque<std::string> _commands;
    int _capacity;
    int _index = 0;
};

}  // namespace ostrevan
