/*
 * Keeps a bounded deque of entered lines and an index that moves between 0 and size(), both ends
 * included.
 */
#include "framework/console/ConsoleHistory.h"

#include <algorithm>

namespace ostrevan {

void ConsoleHistory::push(std::string line) {
    if (line.empty()) return;
    _commands.push_back(std::move(line));
    if (size() > _capacity) _commands.pop_front();
    // With three lines stored this gives 3, so the first moveIndexDown answers 2, the newest.
    _index = size();
}

int ConsoleHistory::moveIndexUp() {
    return _index = std::min(_index + 1, size());
}

int ConsoleHistory::moveIndexDown() {
    return _index = std::max(_index - 1, 0);
}

std::string ConsoleHistory::getCommandAtIndex(int position) const {
    return position >= 0 && position < size() ? _commands[static_cast<std::size_t>(position)] : std::string();
}

}  // namespace ostrevan
