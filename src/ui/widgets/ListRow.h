#pragma once

#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/gpu/GpuUIObject.h"
#include "ui/widgets/ActionButton.h"

#include <functional>
#include <memory>

namespace ostrevan {

/// The top of the tab bar, its open tab included. The bar lies over the foot of a panel's list, where the list's end
/// comes to rest.
double tabBarTop();
/// Whether the pointer is on the tab bar. The list under it feels its taps too.
bool isPointerOnTabBar();
/// A handler that lets such taps pass.
std::function<void()> aboveTabBar(std::function<void()> onTap);

/// The base of a row of a list: a strip of parchment, 604 x 124, whose middle is at y 67.
class ListRow : public GpuUIObject {
public:
    /// From the top of one row to the top of the next.
    static constexpr double PITCH = 117;
    static constexpr Point PORTRAIT_CENTRE{58, 67};
    static constexpr Point BUTTON_CENTRE{490, 67};

    /// Hides the row while it is scrolled out of a tab panel's list, and shows it again. True when it is in view.
    bool cull(const Sprite& holder);

    /// Where the level-up burst goes, in the row.
    static Point burstPosition() { return PORTRAIT_CENTRE + Point{0, 45}; }

    void dispose() override;

protected:
    explicit ListRow(std::string_view background = "hero_entry_bg");

    /// An untouchable picture in the portrait's place.
    ImagePtr addPortrait(std::string_view frame, AtlasIds atlas = HEROES_ATLAS);
    /// Puts the row's one big button at its right end. `onTap` hears every tap but those on the tab bar, also while
    /// the button is greyed.
    ActionButton&
    addActionButton(std::string_view currencyIcon, std::function<void()> onTap,
                    GpuUIFunctionalityProvider::ButtonOptions options = GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
    /// A silent tap on the parchment, but not on the tab bar.
    void onBackgroundTap(std::function<void()> onTap);

    const ImagePtr _background;
    /// Null until `addActionButton`.
    std::unique_ptr<ActionButton> _actionButton;
    Connections _connections;
};

}  // namespace ostrevan
