#pragma once

#include "platform/scene/Clip.h"

#include <memory>

namespace ostrevan {

class Zone;

/// One button of the zone strip: the zone's tile with its level, centred on the origin.
class ZoneButton : public Sprite {
public:
    ZoneButton();

    /// The zone that a tap leads to.
    std::shared_ptr<Zone> zone;

    /// Shows the zone, without a glow.
    void renderZone();
    void glow(bool isOn = true);
    /// The mark of a zone that is open but was not entered yet.
    void setAttention(bool isOn);

private:
    ClipPtr _content;
};

}  // namespace ostrevan
