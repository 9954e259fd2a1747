/*
 * Queues files by priority and, on a later turn of the event loop, checks that each pending one
 * exists. `add` and `start` only prepare the work; `loadPending` settles the items one by one and
 * tells the listeners, who may change the list meanwhile.
 */
#include "platform/io/BulkLoader.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace ostrevan {

BulkLoader::Item BulkLoader::add(const std::string& url, int priority) {
    // A known item keeps its status and first priority, so adding a failed file again does not
    // retry it.
    if (const Item* known = find(url)) return *known;
    // Goes in before the first lower priority, so equals stay in order of arrival: 2 added to 3,
    // 2, 1 lands before the 1.
    const auto place = std::ranges::find_if(_items, [&](const Item& item) { return item.priority < priority; });
    return *_items.insert(place, {.url = url, .priority = priority});
}

void BulkLoader::addLoaded(const std::string& url, std::string path) {
    remove(url);
    _items.push_back({.url = url, .status = Status::Loaded, .path = std::move(path)});
}

void BulkLoader::remove(std::string_view url) {
    std::erase_if(_items, [&](const Item& item) { return item.url == url; });
}

void BulkLoader::start() {
    if (!_nextTurn.isPending()) _nextTurn = Runtime::current().post([this] { loadPending(); });
}

const BulkLoader::Item* BulkLoader::find(std::string_view url) const {
    const auto found = std::ranges::find(_items, url, &Item::url);
    return found == _items.end() ? nullptr : &*found;
}

std::vector<std::string> BulkLoader::urlsThatAre(Status status) const {
    std::vector<std::string> urls;
    for (const Item& item : _items)
        if (item.status == status) urls.push_back(item.url);
    return urls;
}

void BulkLoader::loadPending() {
    // Listeners change the list, so the next item is looked up afresh each time.
    const auto next = [this] { return std::ranges::find(_items, Status::Pending, &Item::status); };
    for (auto item = next(); item != _items.end(); item = next()) {
        if (_isVerbose) logDebug("BulkLoader: loading {}", item->url);
        if (std::string path = resourcePath(item->url); fileExists(path)) {
            // The status is set before the signal, or `next` would find the same item again.
            // Listeners get a copy because the item may move or vanish under them.
            item->status = Status::Loaded;
            item->path = std::move(path);
            loaded.emit(Item(*item));
        } else {
            item->status = Status::Failed;
            failed.emit("Cannot find " + item->url);
        }
    }
    completed.emit();
}

}  // namespace ostrevan
