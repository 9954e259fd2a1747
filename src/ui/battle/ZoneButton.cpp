/*
 * Draws one zone as a tappable tile and enlarges the button while it is pressed. The zone has to
 * be set before renderZone, which reads its level and tile and switches the glow off, so a wanted
 * glow is set afterwards. The attention mark hangs on the button itself, outside the icon holder,
 * so drawing another zone leaves it as it was.
 */
#include "ui/battle/ZoneButton.h"

#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/zones/Zone.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {
namespace {

constexpr const char* ATTENTION = "attention";
constexpr Point ATTENTION_CENTRE{30, -24};
constexpr double ATTENTION_SCALE = 1.25;
constexpr double PRESSED_SCALE = 1.21;

}  // namespace

ZoneButton::ZoneButton() : _content(addChild(Layout::create("TileButtonDisplay"))) {
    setMouseChildren(false);
    setUseHandCursor(true);
    const auto scaleTo = [this](double scale) { return [this, scale](const MouseEvent&) { setScale(scale); }; };
    keep(events().mouseDown.connect(scaleTo(PRESSED_SCALE)));
    keep(events().mouseUp.connect(scaleTo(1)));
    // A press that slides off the button ends here, since its release would land elsewhere.
    keep(events().mouseOut.connect(scaleTo(1)));
}

void ZoneButton::renderZone() {
    glow(false);
    _content->child<TextField>("label")->setText(std::to_string(zone->level));
    const auto iconHolder = _content->child<Sprite>("iconHolder");
    iconHolder->removeChildren(true);
    if (const ClipPtr tile = SkarvinBitmapManager::instance().getOstrevanTile(*zone)) iconHolder->addChild(tile);
}

void ZoneButton::glow(bool isOn) {
    _content->child("glow")->setVisible(isOn);
}

void ZoneButton::setAttention(bool isOn) {
    // The mark is found by its name, so switching it on twice adds no second one.
    if (const NodePtr shown = childByName(ATTENTION)) {
        if (!isOn) shown->dispose();
    } else if (const NodePtr mark = isOn ? SkarvinBitmapManager::instance().getAttention() : nullptr) {
        mark->setName(ATTENTION);
        mark->setPosition(ATTENTION_CENTRE);
        mark->setScale(ATTENTION_SCALE);
        addChild(mark);
    }
}

}  // namespace ostrevan
