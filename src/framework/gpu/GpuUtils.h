#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/motion/Juggler.h"
#include "platform/scene/text/TextFormat.h"

namespace ostrevan::GpuUtils {

/// Puts the pivot at that place of the node's bounds, cut to whole units.
void alignPivot(Node& node, HAlign across = HAlign::Center, VAlign down = VAlign::Center);

/// Calls after `seconds`, `repeatCount` times; 0 is without end. Without a juggler it never calls.
ScheduledCall attachDelayedCall(std::function<void()> function, Juggler* juggler, double seconds, int repeatCount = 1);

}  // namespace ostrevan::GpuUtils
