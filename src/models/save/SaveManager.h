#pragma once

#include "platform/io/Json.h"
#include "platform/runtime/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ostrevan {

class UserData;

/// The keeper of the one live record: loads it from the local slot, writes it back, and resets it in place.
class SaveManager {
public:
    using Callback = std::function<void()>;

    SaveManager() = delete;

    /// Null before `loadData` or `newUser`.
    static UserData* userData();

    /// Makes the saved player the live record, or a new one when there is none. A slot that cannot be read is
    /// moved aside (see `loadNotice`) and a new player starts.
    static void loadData(const Callback& onLoaded = {});
    static void newUser(const Callback& onLoaded = {});
    /// Starts a new player whatever the reply says, and calls `onNewUser`.
    static void checkVersion(const Json& reply, const Callback& onCurrent, const Callback& onOutdated,
                             const Callback& onError, const Callback& onNewUser);
    /// What to tell the player once the screen is up, translated; empty unless a damaged save was set aside.
    static std::string loadNotice();

    /// Writes the live record, if any, then raises `saved`. False, with the old save kept, when the write failed.
    static bool save();
    /// The cloud save's cue to upload.
    static Signal<>& saved();
    static std::string getUserDataAsString();

    /// A scratch record read from a document of unknown origin (slot, cloud, pasted text), repaired and
    /// migrated. Throws when the text is no record that the game could run.
    static std::unique_ptr<UserData> readRecord(std::string_view json);

    /// Transcends, else ascends, else (with neither flag) starts a new player and empties the slot.
    /// When it returns `resetGame` has been handled; nothing is saved yet.
    static void reset(bool ascend = false, bool transcend = false);
};

}  // namespace ostrevan
