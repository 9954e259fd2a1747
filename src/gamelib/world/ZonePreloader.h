#pragma once

#include "platform/scene/render/Sheet.h"

#include <vector>

namespace ostrevan {

class Zone;

/// Has the pictures that the fight may need next decoded on other threads, so that no frame waits for a file when a
/// new monster or background appears.
class ZonePreloader {
public:
    /// Holds the monsters of this zone and the next, and the backgrounds of both its neighbours too; lets the rest go.
    void prepareAround(const Zone& zone);

private:
    std::vector<SheetPtr> _sheets;
};

}  // namespace ostrevan
