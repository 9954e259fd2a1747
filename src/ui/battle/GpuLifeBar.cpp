/*
 * Stacks the background, the fill and a mirrored pair of ornaments, then scales only the fill.
 */
#include "ui/battle/GpuLifeBar.h"

#include "framework/assets/Atlases.h"

namespace ostrevan {

GpuLifeBar::GpuLifeBar() {
    _display->setName("monsterLifeBar");
    _display->addChild(atlasImage("life_bar_bg"));
    _bar = _display->addChild(atlasImage("life_bar", {4, 3}));
    _bar->setName("lifeBar");
    _display->addChild(atlasImage("goth", {-32, -2}));
    _display->addChild(atlasImage("goth", {191, -2}))->setScaleX(-1);
    alignPivot();
}

void GpuLifeBar::update(double fraction) {
    // NaN fails the comparison and so gives an empty bar; 1.2 is cut to 1.
    _bar->setScaleX(fraction > 0 ? std::min(fraction, 1.0) : 0);
}

}  // namespace ostrevan
