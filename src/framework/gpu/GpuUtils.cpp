/*
 * Turns alignment names into pivot fractions, and schedules calls on a juggler that may be null.
 */
#include "framework/gpu/GpuUtils.h"

#include <cmath>

namespace ostrevan::GpuUtils {

void alignPivot(Node& node, HAlign across, VAlign down) {
    node.alignPivot(across == HAlign::Left     ? 0
                    : across == HAlign::Center ? 0.5
                                               : 1,
                    down == VAlign::Top      ? 0
                    : down == VAlign::Center ? 0.5
                                             : 1);
    // Cuts towards zero: 25.5 becomes 25 and -25.5 becomes -25.
    node.setPivot(std::trunc(node.pivotX()), std::trunc(node.pivotY()));
}

ScheduledCall attachDelayedCall(std::function<void()> function, Juggler* juggler, double seconds, int repeatCount) {
    // Without a juggler the function is dropped and the caller gets a default ScheduledCall.
    return juggler ? juggler->delayCall(std::move(function), seconds, repeatCount) : ScheduledCall();
}

}  // namespace ostrevan::GpuUtils
