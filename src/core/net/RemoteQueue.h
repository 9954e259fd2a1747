#pragma once

#include "core/model/Model.h"
#include "core/net/DataLoader.h"
#include "core/net/QueueHost.h"

#include <set>

namespace ostrevan {

class BaseUserData;

/// Something that the server wants done to the player record.
class RemoteQueueEntry : public Model {
public:
    std::string path;  ///< a tree path that ends in a method call
    double timestamp = UNSET;
    std::optional<std::string> remoteUserId;

    const ModelSchema& schema() const override;
};

/// Asks the server for entries and applies each of them once. Idle until `init`; its root is the player record.
class RemoteQueue : public DynamicCollectionContainer {
public:
    static constexpr double DEFAULT_DELAY_BETWEEN_SERVER_REQUESTS = 30'000;
    static constexpr std::string_view EVT_SERVER_RESPONSE = "remote_queue_evt_server_response";

    Collection<RemoteQueueEntry> queue;

    const ModelSchema& schema() const override;

    void init(QueueHost& game, std::string updateEndpoint, std::optional<std::string> profilingToken = {});

    /// Polls once, unless the activity queue is paused. Throws when the record has no account.
    void getUpdates();
    /// Takes in the text of a reply; the empty text stands for none.
    void onComplete(const std::string& replyText = {});
    void onError() const;

    /// Adopts the entries that have not run yet, then runs all that are held.
    void mergeServerRemoteQueue(const RemoteQueue& other);
    /// Runs and removes one entry. Nothing that it changes is recorded as an activity.
    void processKey(int key);
    int addRemoteQueueEntry(std::shared_ptr<RemoteQueueEntry> entry) {
        return appendToCollection("queue", std::move(entry));
    }
    void removeRemoteQueueEntry(int key) { queue.erase(key); }

private:
    BaseUserData& user();

    std::set<int> _processedKeys;
    QueueHost* _game = nullptr;
    std::string _updateEndpoint;
    std::optional<std::string> _profilingToken;
    DataLoader _loader;
    ScheduledCall _poll;
};

}  // namespace ostrevan
