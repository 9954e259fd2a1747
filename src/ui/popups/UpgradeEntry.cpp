/*
 * Fills one row with its texts once, then keeps two things about it in step with the record: which
 * of its three states it shows, and whether its price can be paid. `setup` builds the parts and
 * ends by running both refreshes, which can then be repeated at will because they rebuild nothing.
 * A tap leaves as a signal that carries the upgrade, with no check of the gold on the way.
 */
#include "ui/popups/UpgradeEntry.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "framework/utils/NodeUtils.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {
namespace {

constexpr std::uint32_t LOCKED_ICON_TINT = 0x333333;
constexpr std::uint32_t UNAFFORDABLE_TINT = 0x666666;
constexpr double ICON_GAP = 2;

}  // namespace

UpgradeEntry::UpgradeEntry(std::shared_ptr<Upgrade> upgrade, UserData& userData, int heroId)
    : _userData(userData), _upgrade(std::move(upgrade)), _heroId(heroId) {
    setDisplay(Layout::create("UpgradeEntryDisplay"));
}

void UpgradeEntry::setup() {
    _display->setName("upgrade" + std::to_string(_upgrade->id));
    _icon = clip("iconHolder")->addChild(atlasImage(numberedFrame("upgrade_icon", _upgrade->iconId())));
    _icon->setTouchable(false);
    TextManager::setText(textField("upgradeName"), _upgrade->name());
    // A skill's sentence has a blank line in it, which the row has no room for.
    std::string description = _upgrade->getShortTooltip();
    // Each pass turns one pair of breaks into a single one and searches again from the start, so a
    // run of three shrinks to two and then to one.
    for (std::size_t gap; (gap = description.find("\n\n")) != std::string::npos;)
        description.replace(gap, 2, "\n");
    TextManager::setText(textField("description"), description);

    const ClipPtr button = clip("buyButton");
    UIFunctionalityProvider::provideBasicButton(button, [this] { upgradeClicked.emit(_upgrade); });
    const TextFieldPtr cost = textField("buyButton.cost");
    TextManager::setText(cost, shortenNumber(_upgrade->cost()));
    TextManager::setText(textField("buyButton.unlockText"), _("BUY"));
    const NodePtr goldIcon = button->child("goldIcon");
    // The price is centred in its box, so its text starts after half of the unused width. With a
    // box at x 40, 100 wide, and a text 60 wide, it starts at 60; an icon 16 wide then goes to x
    // 42 and ends 2 short of the text. The price must be set before this is measured.
    const double textLeft = cost->x() + (cost->boxWidth() - cost->textWidth()) / 2;
    goldIcon->setX(textLeft - ICON_GAP - goldIcon->width());

    const TextFieldPtr unlock = textField("unlockText");
    TextManager::setText(unlock, _("Unlock\nLVL %s", std::to_string(_upgrade->heroLevelRequired())));
    TextManager::autoSizeTextField(unlock);

    // In this order, because `updateGold` looks at whether `update` left the button visible.
    update();
    updateGold();
}

void UpgradeEntry::update() {
    const ClipPtr button = clip("buyButton");
    _display->child("unlockText")->setVisible(false);
    _display->child("checkMark")->setVisible(false);
    button->setVisible(true);

    if (_userData.hasUpgrade(_upgrade->id)) {
        _display->child("checkMark")->setVisible(true);
        button->setVisible(false);
        return;
    }
    const Hero* hero = _userData.heroCollection->findById(_heroId);
    // A hero that the collection does not hold counts as locked. The required level itself is
    // enough: for level 10, a hero at 9 is locked and one at 10 is not.
    if (!hero || hero->level < _upgrade->heroLevelRequired()) {
        _display->child("unlockText")->setVisible(true);
        button->setVisible(false);
        setIconTinted(true);
    } else {
        setIconTinted(false);
    }
}

void UpgradeEntry::updateGold() {
    // A hidden button keeps its last tint, so a row that has just become buyable needs `update`
    // first and then this.
    if (!clip("buyButton")->visible()) return;
    setBuyTinted(!_userData.canAffordUpgrade(*_upgrade));
}

void UpgradeEntry::setIconTinted(bool tinted) {
    // The flag holds what was last applied, so repeated refreshes leave the image alone. It starts
    // false, as a new icon has no tint.
    if (tinted == _iconTinted) return;
    _iconTinted = tinted;
    tinted ? MiscUtils::tint(_icon, LOCKED_ICON_TINT) : MiscUtils::unTint(_icon);
}

void UpgradeEntry::setBuyTinted(bool tinted) {
    if (tinted == _buyTinted) return;
    _buyTinted = tinted;
    const NodePtr face = clip("buyButton");
    tinted ? MiscUtils::tint(face, UNAFFORDABLE_TINT) : MiscUtils::unTint(face);
}

}  // namespace ostrevan
