#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <sigc++/connection.h>

namespace ostrevan {

/// A listener's place in a signal. The listener is removed when this goes; either may outlive the other.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(const sigc::connection& connection) : _connection(connection) {}
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    void disconnect() { _connection.disconnect(); }
    bool isConnected() const { return _connection.connected(); }

    /// Leaves the listener in place for as long as the signal lives. Only for a listener that captures nothing
    /// but the signal's own owner.
    void release() { _connection = {}; }

private:
    sigc::connection _connection;
};

/// Work that will call back later: a timer, a juggler's call, a tween, a request.
class Cancellable {
public:
    virtual ~Cancellable() = default;

    /// After this the work never calls back. It may be called twice, and from inside the callback.
    virtual void cancel() = 0;
    virtual bool isPending() const = 0;
};

/// Owns work that will call back later, and cancels it when it goes or is assigned over.
class [[nodiscard]] ScheduledCall {
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::shared_ptr<Cancellable> work) : _work(std::move(work)) {}
    ScheduledCall(ScheduledCall&&) noexcept = default;
    ScheduledCall& operator=(ScheduledCall&& other) noexcept;
    ~ScheduledCall() { cancel(); }

    void cancel();
    bool isPending() const { return _work && _work->isPending(); }

    /// Lets the work run unowned. Only for a callback that captures nothing which could be gone by then.
    void release() { _work.reset(); }

private:
    std::shared_ptr<Cancellable> _work;
};

/// Any number of listeners and scheduled calls that end together. Declare it as the owner's last member.
class Connections {
public:
    Connections& operator+=(Connection connection);
    Connections& operator+=(ScheduledCall call);

    void clear();

private:
    std::vector<Connection> _connections;
    std::vector<ScheduledCall> _calls;
};

}  // namespace ostrevan
