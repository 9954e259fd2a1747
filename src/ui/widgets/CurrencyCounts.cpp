/*
 * Lays out a shrunken icon with a left-aligned amount beside it, and sends both the first amount
 * and later ones through `update`, which shortens the number.
 */
#include "ui/widgets/CurrencyCounts.h"

#include "core/text/Formatters.h"
#include "framework/assets/Atlases.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr double ICON_SCALE = 0.75;
constexpr double GAP = 3;
constexpr double TEXT_SIZE = 22;

}  // namespace

CurrencyCount::CurrencyCount(std::string_view icon, double textWidth, const BigNumber& amount) {
    const ImagePtr picture = _display->addChild(atlasImage(icon));
    picture->setScale(ICON_SCALE);
    _amount = addLabel(*_display, {picture->width() + GAP, 1, textWidth, picture->height()}, TEXT_SIZE, HAlign::Left);
    setTouchable(false);
    // Comes last, because `update` writes into `_amount`, which must exist by then.
    update(amount);
}

void CurrencyCount::update(const BigNumber& amount) {
    _amount->setText(shortenNumber(amount));
}

}  // namespace ostrevan
