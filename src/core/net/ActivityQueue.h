#pragma once

#include "core/net/QueueHost.h"
#include "core/net/ServerAction.h"
#include "core/time/ExtendedTimer.h"
#include "core/user/BaseUserData.h"

namespace ostrevan {

/// One change to the player record: which method of which model ran, with what, and when.
class Activity : public Model {
public:
    double timestamp = UNSET;
    std::string path;
    std::string method;
    std::map<int, Scalar> args;
    std::string debug;  ///< a digest of the arguments and a seeded draw, by which the server sees that it is in step
    double order = UNSET;

    const ModelSchema& schema() const override;
};

/// Collects the changes to the player record and sends them to the server in batches. Idle until `init`.
class ActivityQueue : public ModelEventDispatcher {
public:
    static constexpr std::size_t MAX_ACTIVITY_QUEUE_LOG_SIZE = 15;
    static constexpr int NUM_RETRIES_BEFORE_DISCONNECT_ERROR = 2;
    static constexpr double DEFAULT_DELAY_BETWEEN_SERVER_REQUESTS = 15'000;
    static constexpr double SHORT_DELAY_AFTER_SEND_SOON = 3'000;
    static constexpr std::string_view EVT_SERVER_RESPONSE = "evt_server_response";

    static ActivityQueue& instance();

    /// By a running index that starts at 1.
    Collection<Activity> queue;

    const ModelSchema& schema() const override;

    /// Starts recording the changes to `user` and sending them. The address is the one given to `ServerAction::init`.
    void init(BaseUserData& user, QueueHost& game);

    /// Ignores a model outside the tree of the record given to `init`. Throws while recording is locked, and when that
    /// record has no `activityRoller`.
    void record(Model& model, std::string_view method, const std::vector<Scalar>& args = {});
    void lockRecording(std::string holder) { _lockHolder = std::move(holder); }
    void unlockRecording() { _lockHolder.reset(); }
    void clear() { queue.clear(); }
    int length() const { return static_cast<int>(queue.size()); }

    /// Sends what has been recorded, together with the last batch if that is still unanswered. After two such
    /// retries it gives up through `onError`.
    void send();
    /// Brings the next `send` forward to three seconds from now.
    void sendSoon();
    void onComplete(const Json& response);
    /// Logs the message and throws: the game has no way yet to tell the player.
    [[noreturn]] void onError(std::string_view message = "Black magic has severed our communication! Please reload.");

    bool paused() const { return _paused; }
    void pause() { _paused = true; }
    /// Only while the connection is up.
    void resume();

    /// The newest batches as they were sent, oldest first.
    const std::vector<std::string>& lastActivityQueues() const { return _lastActivityQueues; }
    std::string getLastActivityQueueString() const;

private:
    void takeBackUnansweredBatch();
    void sendBatch(const BaseUserData& user);

    ModelRef<BaseUserData> _user;
    QueueHost* _game = nullptr;
    int _nextIndex = 1;
    bool _paused = false;
    int _requests = 0;
    int _responses = 0;
    int _retries = 0;
    bool _isNewestBatchUnanswered = false;
    std::optional<std::string> _lockHolder;
    std::vector<std::string> _lastActivityQueues;
    ProcessActivityQueue _action;
    ExtendedTimer _timer{DEFAULT_DELAY_BETWEEN_SERVER_REQUESTS};
    Connection _onTick;
};

}  // namespace ostrevan
