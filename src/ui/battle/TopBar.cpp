/*
 * Lays out the HUD's counters once and rewrites their texts from the user's record. The
 * constructor places the background first and the icons and text fields over it; update then fills
 * in gold and tap damage itself and leaves the rest to updateSouls and updateDps, which also hide
 * what does not apply. No earlier values are kept for comparison, so each update works from the
 * record alone.
 */
#include "ui/battle/TopBar.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "gamelib/embed/FontEmbeds.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr double TEXT_SIZE = 22;
constexpr double ICON_SCALE = 0.5;
constexpr std::uint32_t GOLD_COLOR = 0xFFFF44;

ImagePtr addIcon(Sprite& parent, std::string_view frame, Point position) {
    ImagePtr icon = parent.addChild(atlasImage(frame, position));
    icon->setScale(ICON_SCALE);
    icon->setTouchable(false);
    return icon;
}

bool hasIdleBonus(const Ancients& ancients) {
    // Either bonus counts, so an idle gold bonus alone is enough to bring the idle note in
    // updateDps.
    return ancients.idleDpsPercent().gtN(0) || ancients.idleGoldPercent().gtN(0);
}

}  // namespace

TextFieldPtr addHudText(Sprite& parent, std::string name, const Rect& box, std::uint32_t color) {
    auto field = parent.add<TextField>(box.width, box.height,
                                       TextFormat{.font = FontEmbeds::PLAIN_FONT, .size = TEXT_SIZE, .color = color});
    field->setName(std::move(name));
    field->setPosition(box.x, box.y);
    field->setAutoFit(TextFit{.height = false});
    field->setTouchable(false);
    return field;
}

TopBar::TopBar() {
    _display->setName("topBar");
    _display->addChild(centredImage("topbar", {320, 37}));
    addIcon(*_display, "hud_button0006", {56, 17});
    _soulIcon = addIcon(*_display, "hud_button0007", {56, 46});
    addIcon(*_display, "hud_button0008", {334, 17});
    addIcon(*_display, "hud_button0009", {334, 45});

    _gold = addHudText(*_display, "gold", {88, 19, 222, 25}, GOLD_COLOR);
    _souls = addHudText(*_display, "souls", {88, 48, 222, 25});
    _clickDamage = addHudText(*_display, "clickDamage", {366, 19, 222, 25});
    _dps = addHudText(*_display, "dps", {366, 48, 150, 25});
    // The note starts at 516, where the damage box ends (366 + 150), so the two read as one line.
    _extraDps = addLabel(*_display, {516, 48, 75, 25}, TEXT_SIZE, HAlign::Left);
    _extraDps->setName("dpsNote");
}

void TopBar::update(UserData& user) {
    // The number style and the whole record can change without a coin being picked up.
    user.goldModified = false;
    _gold->setText(shortenNumber(user.gold));
    _clickDamage->setText(shortenNumber(user.getClickDamage()));
    updateSouls(user);
    updateDps(user);
}

void TopBar::updateSouls(const UserData& user) {
    // MainPanel::updateTabs offers the ancients tab on the same condition, so a change here
    // belongs there too.
    const bool isShown = user.shouldShowHeroSouls() || user.ancients->numAncients() > 0;
    _soulIcon->setVisible(isShown);
    _souls->setVisible(isShown);
    if (!isShown) return;

    const BigNumber pending = user.getAscensionHeroSouls();
    // A balance shown as 12 with 3 pending reads "12 (+3)"; with nothing pending it is just "12".
    _souls->setText(shortenNumber(user.heroSouls) + (pending.gtN(0) ? " (+" + shortenNumber(pending) + ")" : ""));
}

void TopBar::updateDps(const UserData& user) {
    BigNumber dps = user.attributes().currentAttack();
    std::string combo;
    std::string note;
    if (const Comboer& comboer = user.comboer(); comboer.isClickComboing()) {
        // The bonus is a fraction on top of 1: 0.5 turns 100 into 150.
        dps.timesEquals(comboer.getDpsBonus().addN(1));
        combo = "  " + shortenNumber(comboer.clickCombo()) + "x";
        note = _("Combo");
    }
    // The idle bonus multiplies what a combo has already raised. Its note then replaces "Combo",
    // while the combo's count stays in the damage text.
    if (user.isIdle() && hasIdleBonus(*user.ancients)) {
        dps.timesEquals(user.ancients->idleDpsPercent().percentIncreaseToMultiplier());
        note = _("(idle)");
    }
    _dps->setText(shortenNumber(dps) + combo);
    _extraDps->setText(note);
    _extraDps->setVisible(!note.empty());
}

}  // namespace ostrevan
