#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/scene/Image.h"

namespace ostrevan {

/// The monster's life bar, which shrinks towards its left end. It is placed by its middle.
class GpuLifeBar : public GpuUIObject {
public:
    GpuLifeBar();

    /// From 0 to 1.
    void update(double fraction);

private:
    ImagePtr _bar;
};

}  // namespace ostrevan
