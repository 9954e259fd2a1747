/*
 * Records changes to the player record as numbered activities and sends them to the server in JSON
 * batches, driven by a timer. record fills the queue; send first takes back an unanswered batch
 * and then, unless paused, sends what the queue holds. sendBatch logs each batch and empties the
 * queue, and the newest log entry is the copy from which a batch is restored. Comparing the
 * request and response counts tells whether an answer is outstanding.
 */
#include "core/net/ActivityQueue.h"

#include "core/time/ServerTimeKeeper.h"
#include "core/user/Account.h"
#include "core/utils/Debug.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

// A true flag gives '1', a non-zero number is rounded down, and anything else gives an empty text:
// 7.9 becomes '7', -2.5 becomes '-3', and 0 becomes empty.
std::string digestOf(const Scalar& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return *flag ? "1" : "";
    const auto* number = std::get_if<double>(&argument);
    return number && *number != 0 ? numberToText(std::floor(*number)) : "";
}

std::string textOf(const Scalar& argument) {
    Json value;
    codec::write(value, argument);
    return value.is_null() ? "null" : asText(value);
}

}  // namespace

const ModelSchema& Activity::schema() const {
    static const ModelSchema schema("Activity", Model::schema(),
                                    {
                                        field<&Activity::timestamp>("timestamp"),
                                        field<&Activity::path>("path"),
                                        field<&Activity::method>("method"),
                                        field<&Activity::args>("args"),
                                        field<&Activity::debug>("debug"),
                                        field<&Activity::order>("order"),
                                    });
    return schema;
}

ActivityQueue& ActivityQueue::instance() {
    return singleton<ActivityQueue>();
}

const ModelSchema& ActivityQueue::schema() const {
    static const ModelSchema schema("ActivityQueue", Model::schema(), {field<&ActivityQueue::queue>("queue")});
    return schema;
}

void ActivityQueue::init(BaseUserData& user, QueueHost& game) {
    _user = &user;
    // Held as a plain pointer, so the host must outlive the sending.
    _game = &game;
    _onTick = _timer.tick.connect([this] { send(); });
    _timer.restart(DEFAULT_DELAY_BETWEEN_SERVER_REQUESTS);
}

void ActivityQueue::record(Model& model, std::string_view method, const std::vector<Scalar>& args) {
    BaseUserData* user = _user.get();
    // Before init the user is null and no root matches, so nothing is recorded. As this test comes
    // first, models outside the record are ignored even while recording is locked.
    if (&model.getDynamicRoot() != user) return;
    if (_lockHolder)
        throw GameError(
            fmt::format("Tried to record '{}', but Activity Queue was locked by '{}'.", method, *_lockHolder));
    if (!user->activityRoller) throw GameError("The player record has no activityRoller");

    auto activity = std::make_shared<Activity>();
    activity->timestamp = serverTime();
    activity->path = model.getTreePath();
    activity->method = method;
    std::string shownArgs;
    for (int position = 0; const Scalar& argument : args) {
        // Arguments true and 7.9 give '0_1_1_7_', to which the draw below is appended.
        activity->debug += fmt::format("{}_{}_", position, digestOf(argument));
        activity->args[position++] = argument;
        shownArgs += textOf(argument) + ", ";
    }
    // The draw comes after the checks that may throw, so a refused call does not use one up.
    activity->debug += numberToText(user->activityRoller->rand());
    activity->order = user->getNextActivityOrder();

    logDebug("Recording activity '{}' {}->{}({}) {}\n", _nextIndex, activity->path, method, Debug::loggable(shownArgs),
             numberToText(activity->timestamp));
    // The index runs on across batches, so a batch taken back does not collide with later
    // activities: 1 to 3 return beside a new 4.
    queue[_nextIndex++] = std::move(activity);
}

void ActivityQueue::send() {
    const BaseUserData* user = _user.get();
    if (!user) return;

    // This also runs while paused, so retries are counted then too.
    if (_responses < _requests) takeBackUnansweredBatch();
    _timer.restart(DEFAULT_DELAY_BETWEEN_SERVER_REQUESTS);
    if (!_paused && !queue.empty()) sendBatch(*user);
}

void ActivityQueue::takeBackUnansweredBatch() {
    logDebug("Error sending activity queue - responses < requests. Responses: {}, Requests: {}", _responses, _requests);
    // Without an answer in between, two calls raise the count to 2, and the third throws before it
    // restores anything.
    if (_retries >= NUM_RETRIES_BEFORE_DISCONNECT_ERROR) onError("Server response or connection problems!");
    ++_retries;

    // While paused the batch stays in the queue; the one logged before it was answered and must not go out twice.
    if (!std::exchange(_isNewestBatchUnanswered, false)) return;
    fromJson(_lastActivityQueues.back());
    _lastActivityQueues.pop_back();
}

void ActivityQueue::sendBatch(const BaseUserData& user) {
    const std::string batch = toJson();
    if (_game->webServerExists()) {
        _action.load(user.uid.value_or(""), user.requireAccount().privateKey.value_or(""), batch,
                     [this](const Json& response, const auto&) { onComplete(response); });
        ++_requests;
        _isNewestBatchUnanswered = true;
    } else {
        logDebug("Pretending to send activity queue to server");
    }
    // The newest batch must be last, as takeBackUnansweredBatch reads it from the back.
    _lastActivityQueues.push_back(batch);
    if (_lastActivityQueues.size() > MAX_ACTIVITY_QUEUE_LOG_SIZE)
        _lastActivityQueues.erase(_lastActivityQueues.begin());
    clear();
}

void ActivityQueue::sendSoon() {
    // Can only shorten the wait: 10 seconds left become 3, while 2 seconds left stay as they are.
    if (_timer.remainingTime() > SHORT_DELAY_AFTER_SEND_SOON) _timer.restart(SHORT_DELAY_AFTER_SEND_SOON);
}

void ActivityQueue::onComplete(const Json& response) {
    // One answer settles all requests made so far. A response without a 'success' member counts as
    // accepted.
    _responses = _requests;
    _retries = 0;
    if (hasMember(response, "success") && !isTruthy(member(response, "success")))
        onError("The server refused the update. Please reload.");
}

void ActivityQueue::onError(std::string_view message) {
    _responses = _requests;
    _retries = 0;
    logDebug("ActivityQueue: {}", message);
    throw GameError("Implement this");
}

void ActivityQueue::resume() {
    if (DataLoader::state() == DataLoader::STATE_CONNECTED) _paused = false;
}

std::string ActivityQueue::getLastActivityQueueString() const {
    return writeJson(_lastActivityQueues);
}

}  // namespace ostrevan
