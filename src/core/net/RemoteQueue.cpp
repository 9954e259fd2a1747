/*
 * Polls the server on a timer and carries out the entries its replies bring by resolving each
 * one's path against the player record. A reply passes from `getUpdates` to `onComplete`, which
 * loads it into a temporary queue, then to `mergeServerRemoteQueue`, which hands the entries to
 * `processKey`. `_processedKeys` ties the steps together: a key enters it once its call has
 * returned, and later copies of that entry are ignored. `init` must come first, since without a
 * game no request is sent.
 */
#include "core/net/RemoteQueue.h"

#include "core/net/ActivityQueue.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/user/Account.h"
#include "core/utils/Debug.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

/// Keeps the server's own changes from being reported back to it.
struct RecordingLock {
    RecordingLock() { ActivityQueue::instance().lockRecording("remoteQueue"); }
    RecordingLock(const RecordingLock&) = delete;
    ~RecordingLock() { ActivityQueue::instance().unlockRecording(); }
};

}  // namespace

const ModelSchema& RemoteQueueEntry::schema() const {
    static const ModelSchema schema("RemoteQueueEntry", Model::schema(),
                                    {
                                        field<&RemoteQueueEntry::path>("path"),
                                        field<&RemoteQueueEntry::timestamp>("timestamp"),
                                        field<&RemoteQueueEntry::remoteUserId>("remoteUserId"),
                                    });
    return schema;
}

const ModelSchema& RemoteQueue::schema() const {
    static const ModelSchema schema("RemoteQueue", DynamicCollectionContainer::schema(),
                                    {field<&RemoteQueue::queue>("queue")});
    return schema;
}

void RemoteQueue::init(QueueHost& game, std::string updateEndpoint, std::optional<std::string> profilingToken) {
    _game = &game;
    _updateEndpoint = std::move(updateEndpoint);
    _profilingToken = std::move(profilingToken);
    _poll = Runtime::current().every(DEFAULT_DELAY_BETWEEN_SERVER_REQUESTS, [this] { getUpdates(); });
}

void RemoteQueue::getUpdates() {
    if (!_game || ActivityQueue::instance().paused()) return;
    if (!_game->webServerExists()) {
        logDebug("Pretending to get remoteQueue updates from server");
        return onComplete();
    }

    FormFields fields = _game->getAuthParams(
        {{"uid", user().uid.value_or("")}, {"privateKey", user().requireAccount().privateKey.value_or("")}});
    if (_profilingToken) fields["XDEBUG_PROFILE"] = *_profilingToken;
    try {
        // The text is read when the reply arrives, not here. An exception from `load` is logged
        // and goes no further.
        _loader.load(
            _updateEndpoint, [this] { onComplete(_loader.data()); }, nullptr, std::move(fields));
    } catch (const std::exception&) {
        logDebug("CAUGHT AN ERROR");
    }
}

void RemoteQueue::onComplete(const std::string& replyText) {
    logDebug("Server response: {}", Debug::loggable(replyText));
    const Json reply = replyText.empty() ? Json() : parseJson(replyText);

    RemoteQueue fromServer;
    if (const Json& entries = member(reply, "remoteQueue"); isTruthy(entries)) fromServer.fromJsonObject(entries);
    if (hasMember(reply, "timestamp")) ServerTimeKeeper::checkAndUpdate(asNumber(member(reply, "timestamp")));
    // Held entries run even when the reply brings none, which gives one whose call threw earlier
    // another try.
    if (!queue.empty() || !fromServer.queue.empty()) mergeServerRemoteQueue(fromServer);

    const Json& newVersion = member(reply, "newVersion");
    if (_game && isTruthy(newVersion) && asNumber(newVersion) != user().revision) _game->forceNewVersionReload();
}

void RemoteQueue::onError() const {
    logDebug("Server error on getUpdates()");
}

void RemoteQueue::mergeServerRemoteQueue(const RemoteQueue& other) {
    int count = 0;
    for (const auto& [key, entry] : other.queue) {
        // With key 3 processed and a reply holding 3 and 5, only 5 is adopted. An unprocessed key
        // that is already held takes the server's entry.
        if (_processedKeys.contains(key)) continue;
        queue[key] = entry;
        _currentUids = other._currentUids;
        ++count;
    }
    logDebug("Got {} new remote events.", count);

    // The first key is looked up afresh each time because a call may change the queue. A pass
    // either removes its key or throws.
    while (!queue.empty()) {
        const int key = queue.begin()->first;
        if (_processedKeys.contains(key))
            removeRemoteQueueEntry(key);
        else
            processKey(key);
    }
}

void RemoteQueue::processKey(int key) {
    ActivityQueue::instance().record(*this, "processKey", {static_cast<double>(key)});
    // Taken after `record`, so that call is made unlocked while the entry's own changes are not
    // recorded. The destructor unlocks on a throw too.
    const RecordingLock lock;

    const auto found = queue.find(key);
    if (found == queue.end())
        throw GameError(fmt::format("Tried to process remote queue entry '{}' but it did not exist", key));
    // A copy, which stays valid if the call itself removes the entry.
    const std::string path = found->second->path;
    getDynamicRoot().getFromPath(path);
    // Comes after the call: if that throws, the key stays unprocessed and the entry stays held.
    _processedKeys.insert(key);
    removeRemoteQueueEntry(key);
}

BaseUserData& RemoteQueue::user() {
    if (auto* record = dynamic_cast<BaseUserData*>(&getDynamicRoot())) return *record;
    throw GameError("The remote queue belongs to no player record");
}

}  // namespace ostrevan
