/*
 * Holds one process-wide reference to the player record, shared by these functions. `setInstance`
 * has to run before `instance`, and once the record is destroyed the reference reads as null
 * again.
 */
#include "core/user/CurrentUser.h"

#include "core/user/BaseUserData.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {
namespace {

struct Holder {
    ModelRef<BaseUserData> record;
};

}  // namespace

BaseUserData& CurrentUser::instance() {
    if (BaseUserData* record = singleton<Holder>().record.get()) return *record;
    throw GameError("Current userdata not initialized in CurrentUser class");
}

void CurrentUser::setInstance(BaseUserData& record) {
    singleton<Holder>().record = &record;
}

bool CurrentUser::isInitialized() {
    return singleton<Holder>().record.get() != nullptr;
}

}  // namespace ostrevan
