#pragma once

#include <cstdint>

namespace ostrevan {

/// Simulated milliseconds, which pass only when the frame loop steps them. The count wraps at 32 bits.
class TimeKeeper {
public:
    /// What the frame loop steps per frame.
    static constexpr int FRAME_MS = 1000 / 60;

    static TimeKeeper& instance();

    std::int32_t timestamp() const { return static_cast<std::int32_t>(_timestamp); }
    void step(std::int32_t milliseconds) { _timestamp += static_cast<std::uint32_t>(milliseconds); }
    void reset() { _timestamp = 0; }

private:
    std::uint32_t _timestamp = 0;
};

}  // namespace ostrevan
