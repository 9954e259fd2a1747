#include "core/time/DelayedFunction.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {
namespace {

struct Registry {
    std::map<std::string, ScheduledCall> pending;
    std::int64_t idCount = 0;
};

}  // namespace

std::string DelayedFunction::execute(std::function<void()> function, double delayMs, std::string id) {
    Registry& registry = singleton<Registry>();
    if (id.empty()) id = std::to_string(registry.idCount++);

    // A call leaves the registry before it runs, so that it may schedule a successor under its own id.
    registry.pending[id] = Runtime::current().after(clampToInt32(delayMs), [id, function = std::move(function)] {
        stop(id);
        function();
    });
    return id;
}

void DelayedFunction::stop(const std::string& id) {
    singleton<Registry>().pending.erase(id);
}

}  // namespace ostrevan
