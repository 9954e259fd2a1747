#pragma once

namespace ostrevan {

/// Counts taps in windows of one second of frame time, so that the battle can ignore the excess.
class ClickCounter {
public:
    void click() { ++_clicksPerSecond; }
    int clicksPerSecond() const { return _clicksPerSecond; }

    void update(double seconds) {
        _windowAge += seconds;
        if (_windowAge >= 1) *this = {};
    }

private:
    int _clicksPerSecond = 0;
    double _windowAge = 0;
};

}  // namespace ostrevan
