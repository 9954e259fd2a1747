#pragma once

#include "platform/runtime/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

/// A queue of the program's own files that reports from the event loop which of them can be had.
///
/// The files are local, so loading one only makes sure of it: whoever uses it reads or streams it from its `path`.
class BulkLoader {
public:
    enum class Status { Pending, Loaded, Failed };

    struct Item {
        /// Relative to the resource root: "assets/sounds/tap.ogg".
        std::string url;
        int priority = 0;
        Status status = Status::Pending;
        /// Set once the file is loaded.
        std::string path;
    };

    /// Queues the file unless it is known already, and answers with its item as it stands.
    Item add(const std::string& url, int priority = 0);
    /// Enters a file that was found elsewhere as loaded, in place of any item with that URL.
    void addLoaded(const std::string& url, std::string path);
    void remove(std::string_view url);
    void clear() { _items.clear(); }

    /// Loads what is pending at the loop's next turn, the highest priority first.
    void start();

    const std::vector<Item>& items() const { return _items; }
    /// Null for a URL that is not known.
    const Item* find(std::string_view url) const;
    std::vector<std::string> urlsThatAre(Status status) const;

    void setVerbose(bool verbose) { _isVerbose = verbose; }

    Signal<const Item&> loaded;
    /// With the error's text. Loading goes on.
    Signal<const std::string&> failed;
    /// Nothing is pending any more.
    Signal<> completed;

private:
    void loadPending();

    std::vector<Item> _items;
    bool _isVerbose = false;
    ScheduledCall _nextTurn;
};

}  // namespace ostrevan
