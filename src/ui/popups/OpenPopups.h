#pragma once

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

/// The book-keeping of a popup host, for `Popup` and `GpuPopup` alike: it owns the open popups, finds them by uid,
/// and lets one that closes itself run on until the event is over.
template <class PopupType>
class OpenPopups {
public:
    using Pointer = std::shared_ptr<PopupType>;

    /// `onCloseRequest` is the host's own operation that removes a popup.
    explicit OpenPopups(std::function<void(PopupType&)> onCloseRequest) : _onCloseRequest(std::move(onCloseRequest)) {}

    bool empty() const { return _entries.empty(); }

    /// Null when none is open under that uid.
    PopupType* find(std::string_view uid) const {
        const auto entry = std::ranges::find_if(_entries, [&](const Entry& open) { return open.popup->uid == uid; });
        return entry == _entries.end() ? nullptr : entry->popup.get();
    }

    /// The host has made sure that the uid is free. A popup without one gets a number.
    void add(const Pointer& popup) {
        if (popup->uid.empty()) popup->uid = std::to_string(_nextUid++);
        _entries.push_back({popup, popup->closeRequested.connect([this, &open = *popup] { _onCloseRequest(open); })});
    }

    /// Disposes the popup. False, and nothing happens, when it is not open.
    bool remove(PopupType& popup) {
        const auto entry =
            std::ranges::find_if(_entries, [&](const Entry& open) { return open.popup.get() == &popup; });
        if (entry == _entries.end()) return false;
        Runtime::current().deferDestruction(entry->popup);
        _entries.erase(entry);
        popup.dispose();
        return true;
    }

    /// Acts on the popups that are open now, oldest first: not on one that opens or has closed meanwhile.
    void forEach(const std::function<void(PopupType&)>& action) {
        std::vector<Pointer> popups;
        for (const Entry& entry : _entries)
            popups.push_back(entry.popup);
        for (const Pointer& popup : popups)
            if (find(popup->uid) == popup.get()) action(*popup);
    }

    /// Tells every popup of the back key. True when there was one.
    bool handleBackButton() {
        return handleBackButtonAbove([](const PopupType&) { return false; });
    }
    /// Tells of the back key only the popups opened after the last one that `stays` picks, or all when it picks none.
    /// True when there was one.
    bool handleBackButtonAbove(const std::function<bool(const PopupType&)>& stays) {
        std::vector<Pointer> above;
        for (const Entry& entry : _entries) {
            if (stays(*entry.popup))
                above.clear();
            else
                above.push_back(entry.popup);
        }
        for (const Pointer& popup : above)
            if (find(popup->uid) == popup.get()) popup->handleBackButton();
        return !above.empty();
    }

private:
    struct Entry {
        Pointer popup;
        Connection closeRequest;
    };

    std::function<void(PopupType&)> _onCloseRequest;
    std::vector<Entry> _entries;
    int _nextUid = 0;
};

}  // namespace ostrevan
