#pragma once

#include "platform/io/Http.h"
#include "platform/runtime/Clock.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ostrevan::server {

class Database;

/// Answers the game's requests: the time, the cloud save, redeem codes and clans. Any thread may call it; each
/// request is one transaction, on the disk before its reply.
class Backend {
public:
    /// Throws when the database cannot be opened or made.
    Backend(const std::string& databasePath, std::shared_ptr<const Clock> clock);
    ~Backend();

    /// The JSON reply; nothing for a path that the game never asks for.
    std::optional<std::string> answer(std::string_view path, const FormFields& fields);
    /// The same for a request whose form could not be read: always a refusal.
    std::optional<std::string> refuseUnreadable(std::string_view path) const;

    /// Makes a redeem code good for one use. Throws when it is malformed or has been added before.
    void addCode(const std::string& code);

    /// While set, every clan request is refused.
    void setMaintenance(bool isOn) { _isUnderMaintenance = isOn; }

private:
    std::mutex _mutex;  // guards the database
    std::unique_ptr<Database> _database;
    std::shared_ptr<const Clock> _clock;
    std::atomic<bool> _isUnderMaintenance = false;
};

}  // namespace ostrevan::server
