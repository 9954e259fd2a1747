/*
 * Runs a Runtime on a clock that the test moves by hand. Stepping frames, advancing by a span and
 * stalling all end in jump, which moves the clock first and then runs one step. A restart builds a
 * new runtime on the same clock and data folder and listens to its errors anew.
 */
#include "support/runtime/TestRuntime.h"

#include <algorithm>

namespace ostrevan {

TestRuntime::TestRuntime(Device device) : _device(device) {
    restartRuntime();
}

void TestRuntime::restartRuntime() {
    // The old runtime must be gone before the new one is built; the assignment alone would have
    // both alive at once.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>(Runtime::Options{.device = _device,
                                                          .dataDir = _dataDir.path(),
                                                          .clock = _clock,
                                                          .http = _hasRealNetwork ? nullptr : _http,
                                                          .seed = ++_runs});
    _onError = _runtime->errorRaised.connect([this](const std::string& error) {
        if (_expectedErrors)
            _expectedErrors->push_back(error);
        else
            ADD_FAILURE() << "An error ended an event: " << error;
    });
}

void TestRuntime::stepFrames(int frames) {
    while (frames-- > 0)
        jump(Runtime::FRAME_MS);
}

void TestRuntime::advance(double ms) {
    const double end = _clock->elapsed() + ms;
    // Runs at least one frame, even for 0 ms.
    do {
        jump(std::min(Runtime::FRAME_MS, end - _clock->elapsed()));
    } while (_clock->elapsed() < end);
}

void TestRuntime::jump(double ms) {
    _clock->advance(ms);
    _runtime->step();
}

void TestRuntime::settleRequests() {
    for (_runtime->poll(); _runtime->http().isBusy(); _runtime->poll())
        _runtime->http().wait(100);
}

const std::vector<std::string>& TestRuntime::expectErrors() {
    return _expectedErrors.emplace();
}

}  // namespace ostrevan
