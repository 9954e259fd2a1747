/*
 * Lays out a help row on a stretched parchment, with an icon at the left and a fitted description
 * at its right, both centred on the same height.
 */
#include "ui/widgets/SymbolEntry.h"

#include "framework/assets/Atlases.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr std::uint32_t TEXT_COLOR = 0x333333;
constexpr double TEXT_SIZE = 17;
constexpr double ICON_X = 49;
constexpr double TEXT_X = 92;
constexpr double TEXT_WIDTH = 494;
// The row's picture begins with a clear strip.
constexpr double INSIDE_TOP = 20;
constexpr double INSIDE_BOTTOM = 10;

}  // namespace

SymbolEntry::SymbolEntry(std::string_view iconName, std::string_view description, double bgScale) {
    const ImagePtr background = _display->addChild(atlasImage("hero_entry_bg"));
    background->setHeight(background->height() * bgScale);

    // Uses the stretched height: 124 leaves 124 - 20 - 10 = 94 for the text, with its middle at
    // 67.
    const Rect box{TEXT_X, INSIDE_TOP, TEXT_WIDTH, background->height() - INSIDE_TOP - INSIDE_BOTTOM};
    _display->addChild(centredImage(iconName, {ICON_X, box.center().y}));
    GpuTextManager::setText(addRowText(*_display, box, TEXT_SIZE, TEXT_COLOR), description);
}

}  // namespace ostrevan
