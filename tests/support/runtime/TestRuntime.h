#pragma once

#include "platform/runtime/Runtime.h"
#include "support/runtime/FakeHttp.h"
#include "support/runtime/TempDir.h"

#include <gtest/gtest.h>

namespace ostrevan {

/// A runtime whose clock, chance and network are the test's, on a data folder of its own.
/// An error that ends an event fails the test.
class TestRuntime {
public:
    explicit TestRuntime(Device device = Device::Android);

    Runtime& runtime() { return *_runtime; }
    ManualClock& clock() { return *_clock; }
    FakeHttp& http() { return *_http; }
    const TempDir& dataDir() const { return _dataDir; }

    /// Runs that many frames.
    void stepFrames(int frames = 1);
    /// Runs frames until exactly `ms` have passed; the last may be short.
    void advance(double ms);
    /// Lets `ms` pass in one stall, then runs one frame.
    void jump(double ms);
    /// Waits, with the clock standing, until every request on the real network has been answered.
    void settleRequests();

    /// Ends the runtime with all its singletons and begins a new one. The data folder and the clock carry over.
    void restartRuntime();
    /// From the next `restartRuntime` on.
    void setDevice(Device device) { _device = device; }
    void useRealNetwork() { _hasRealNetwork = true; }

    /// Collects the errors that end events instead of failing.
    const std::vector<std::string>& expectErrors();

private:
    Device _device;
    bool _hasRealNetwork = false;
    std::uint64_t _runs = 0;
    std::optional<std::vector<std::string>> _expectedErrors;
    TempDir _dataDir;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::shared_ptr<FakeHttp> _http = std::make_shared<FakeHttp>();
    std::unique_ptr<Runtime> _runtime;
    Connection _onError;
};

class RuntimeTest : public testing::Test, public TestRuntime {};

}  // namespace ostrevan
