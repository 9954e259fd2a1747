#include "platform/runtime/Handles.h"

namespace ostrevan {

Connection::Connection(Connection&& other) noexcept : _connection(other._connection) {
    other.release();
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        _connection = other._connection;
        other.release();
    }
    return *this;
}

ScheduledCall& ScheduledCall::operator=(ScheduledCall&& other) noexcept {
    if (this != &other) {
        const ScheduledCall replaced(std::exchange(_work, std::move(other._work)));
    }
    return *this;
}

void ScheduledCall::cancel() {
    if (const auto work = std::exchange(_work, nullptr)) work->cancel();
}

// Finished handles are dropped whenever a list would grow, so a long-lived owner does not hoard them.

Connections& Connections::operator+=(Connection connection) {
    if (_connections.size() == _connections.capacity())
        std::erase_if(_connections, [](const Connection& held) { return !held.isConnected(); });
    _connections.push_back(std::move(connection));
    return *this;
}

Connections& Connections::operator+=(ScheduledCall call) {
    if (_calls.size() == _calls.capacity())
        std::erase_if(_calls, [](const ScheduledCall& held) { return !held.isPending(); });
    _calls.push_back(std::move(call));
    return *this;
}

void Connections::clear() {
    // Dropping a callback can run destructors that come back here, so the lists are emptied first.
    const auto connections = std::exchange(_connections, {});
    const auto calls = std::exchange(_calls, {});
}

}  // namespace ostrevan
