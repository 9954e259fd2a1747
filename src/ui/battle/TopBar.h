#pragma once

#include "core/numbers/BigNumber.h"
#include "framework/gpu/GpuUIObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {

class UserData;

/// A line in the HUD's bitmap font that takes no touches.
TextFieldPtr addHudText(Sprite& parent, std::string name, const Rect& box, std::uint32_t color = 0xFFFFFF);

/// The HUD's counters: gold, souls, tap damage and damage per second.
class TopBar : public GpuUIObject {
public:
    TopBar();

    /// Clears the record's `goldModified`.
    void update(UserData& user);

private:
    void updateSouls(const UserData& user);
    void updateDps(const UserData& user);

    ImagePtr _soulIcon;
    TextFieldPtr _gold;
    TextFieldPtr _souls;
    TextFieldPtr _clickDamage;
    TextFieldPtr _dps;
    TextFieldPtr _extraDps;
};

}  // namespace ostrevan
