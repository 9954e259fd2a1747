#pragma once

#include <functional>

namespace ostrevan {

/// The one callback that waits for an outcome. Assigning replaces it, and assigning none clears it.
class OneShot {
public:
    OneShot& operator=(std::function<void()> callback) {
        _callback = std::move(callback);
        return *this;
    }

    /// Runs it and only then clears it, so that one which it registers here itself is lost.
    void run() {
        if (const std::function<void()> callback = _callback) callback();
        _callback = nullptr;
    }

private:
    std::function<void()> _callback;
};

}  // namespace ostrevan
