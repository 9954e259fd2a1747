/*
 * Supplies the one shared `TimeKeeper` that `instance` hands out.
 */
#include "core/time/TimeKeeper.h"

#include "platform/runtime/Runtime.h"

namespace ostrevan {

TimeKeeper& TimeKeeper::instance() {
    return singleton<TimeKeeper>();
}

}  // namespace ostrevan
