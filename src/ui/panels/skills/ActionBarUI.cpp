/*
 * Draws ten buttons, nine skills and one ad bonus, and turns taps and digit keys into skill use.
 * The constructor builds every button once through makeButton; after that onUpdate reads the rules
 * from UserData and rewrites lock, shadow, countdown and glow. A digit key goes from
 * useSkillInPosition to onActionClick, where taps arrive directly, and that method refreshes the
 * one skill before it trusts the record's flags. Records are stored by skill id, while the place
 * on screen follows the position, so the two numbers must not be mixed.
 */
#include "ui/panels/skills/ActionBarUI.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/skills/ActionBar.h"
#include "platform/runtime/NumberText.h"
#include "ui/SkarvinUIManager.h"
#include "ui/widgets/Labels.h"

#include <cmath>

namespace ostrevan {
namespace {

// The grid: two columns of five rows in the panel's list.
constexpr double FIRST_ROW_Y = 20;
// Taller than the first sketch of the panel: a long description (a late game's durations, a longer language)
// takes four lines at a readable size.
constexpr double ROW_PITCH = 98;
constexpr double COLUMN_X[2] = {12, 323};
constexpr int ROWS = 5;

// One button. Its parchment keeps a clear strip at its top, as list rows do.
constexpr double BUTTON_WIDTH = 305;
// Eight more than ROW_PITCH, so neighbours in a column overlap by 8. That falls inside the 10 of
// clear strip at the top of the lower button, which leaves 2 between the parchments.
constexpr double BUTTON_HEIGHT = 106;
constexpr double BUTTON_TOP_STRIP = 10;
constexpr double ICON_SIZE = 55;
constexpr Point ICON_CENTRE{44, BUTTON_TOP_STRIP + (BUTTON_HEIGHT - BUTTON_TOP_STRIP) / 2};
constexpr double GLOW_SIZE = 70;
constexpr double TEXT_X = 80;
constexpr double TEXT_WIDTH = BUTTON_WIDTH - TEXT_X - 10;
// The name hugs the parchment's top edge, so that a description of three lines ends clear of its bottom edge.
constexpr double BOTTOM_EDGE = 10;
constexpr double NAME_TOP = BUTTON_TOP_STRIP + 3;
constexpr double NAME_BOTTOM = NAME_TOP + 20;
constexpr Rect NAME_BOX{TEXT_X, NAME_TOP, TEXT_WIDTH, NAME_BOTTOM - NAME_TOP};
// Takes what the name leaves: from y 33 down to 96, so 63 high and 215 wide.
constexpr Rect DESCRIPTION_BOX{TEXT_X, NAME_BOTTOM, TEXT_WIDTH, BUTTON_HEIGHT - BOTTOM_EDGE - NAME_BOTTOM};

constexpr double SHADOW_ALPHA = 0.6;
constexpr std::uint32_t PRESSED_TINT = 0xBBBBBB;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;
constexpr int GOLD_BONUS_HOURS = 4;

// Position 1 to 9 to skill id; the skills run in the order of the heroes that unlock them.
constexpr std::array<int, 9> SKILL_IN_POSITION{1, 2, 3, 4, 6, 8, 7, 5, 9};

std::string shortTime(double seconds) {
    return TimeFormatter::formatTimeSimple(seconds, 60, 60, 24, true);
}

}  // namespace

// Rounds down to whole seconds, so the last second reads "00:00". 545,000 ms gives 9 minutes and 5
// seconds, "09:05". 28,745,000 ms gives 479 minutes: the whole span yields "7h", and the 59
// minutes beyond full hours are formatted on their own as "59m".
std::string skillCountdownText(double remainingMs) {
    const double minutes = std::floor(remainingMs / 60'000);
    const double seconds = std::fmod(std::floor(remainingMs / 1'000), 60);
    if (minutes < 60) return NumberFormatter::pad(minutes, 2) + ":" + NumberFormatter::pad(seconds, 2);
    return shortTime(minutes * 60 + seconds) + shortTime(std::fmod(minutes, 60) * 60);
}

ActionBarUI::ActionBarUI(SkarvinUIManager& uiManager)
    : _uiManager(uiManager), _userData(uiManager.userData()),
      _allButtonsHolder(_display->addChild(std::make_shared<Sprite>())) {
    _display->setName("actionBar");
    // Slot 0 belongs to the bonus button, so position 4 lands in column 0, row 4, and position 5
    // in column 1, row 0.
    for (int position = 1; position <= ActionBar::NUM_ACTION_BUTTONS; ++position) {
        const int skillId = getSkillIdInPosition(position);
        const int slot = position;  // the bonus button takes the first slot of the left column
        // The slot in the array goes by skill id, not position: position 5 holds skill 6, which is
        // drawn at the top of the right column and stored at index 5. The reference is to the
        // stored record, so the lines below fill that one.
        ActionButton& record = button(skillId) = makeButton(skillId, slot / ROWS, slot % ROWS);
        record.skillId = skillId;
        record.container->setName("skill" + std::to_string(skillId));
        // Silent because onActionClick plays the sound itself, and only for a tap it accepts.
        GpuUIFunctionalityProvider::provideBasicButton(record.container, [this, skillId] { onActionClick(skillId); },
                                                       {.silent = true});
        GpuTextManager::setText(record.nameText, getNameText(skillId));
        GpuTextManager::setText(record.descriptionText, getDescriptionText(skillId));
    }

    // Kept out of _actionButtons: its id of 10 picks the icon, but as an index it would lie past
    // the nine skills.
    _goldBonusButton = makeButton(GOLD_BONUS_ID, 0, 0);
    _goldBonusButton.skillId = GOLD_BONUS_ID;
    _goldBonusButton.container->setName("goldBonusButton");
    _goldBonusButton.lock->setVisible(false);
    GpuUIFunctionalityProvider::provideBasicButton(_goldBonusButton.container, [this] { onBonusGoldClick(); },
                                                   {.silent = true});
    updateGoldBonusButton(serverTime());
}

// Builds the nodes of one button in drawing order: the shadow covers the icon, lock and glow lie
// over both, and the texts come last. Every state mark starts hidden, and the caller sets skillId,
// the tap handler and the texts.
ActionBarUI::ActionButton ActionBarUI::makeButton(int iconId, int column, int row) {
    ActionButton record;
    record.container = _allButtonsHolder->addChild(std::make_shared<Sprite>());
    // Lifts the button by its clear strip, so that the visible parchment of row 0, not the empty
    // strip, starts at FIRST_ROW_Y.
    record.container->setPosition(COLUMN_X[column], FIRST_ROW_Y + row * ROW_PITCH - BUTTON_TOP_STRIP);
    Sprite& box = *record.container;

    record.background = box.addChild(atlasImage("hero_entry_bg"));
    record.background->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    record.image = box.addChild(centredImage(numberedFrame("skill_icon", iconId), ICON_CENTRE));
    record.image->setSize(ICON_SIZE, ICON_SIZE);
    record.shadow = box.addChild(centredImage("shadow", ICON_CENTRE));
    record.shadow->setSize(ICON_SIZE, ICON_SIZE);
    record.shadow->setAlpha(SHADOW_ALPHA);
    record.shadow->setVisible(false);
    record.lock = box.addChild(centredImage("lock", ICON_CENTRE));
    record.lock->setScale(ICON_SIZE / 100 * 0.8);
    record.lock->setVisible(false);
    record.glow = box.addChild(centredImage("glowing_skill_border", ICON_CENTRE));
    record.glow->setSize(GLOW_SIZE, GLOW_SIZE);
    record.glow->setVisible(false);
    for (const NodePtr& part :
         {NodePtr(record.image), NodePtr(record.shadow), NodePtr(record.lock), NodePtr(record.glow)})
        part->setTouchable(false);  // the parchment takes the button's touches

    // Inside the glowing ring of a running skill: a countdown of days shrinks rather than lie on it.
    record.cooldownText = addLabel(box, {ICON_CENTRE.x - ICON_SIZE / 2, ICON_CENTRE.y - 14, ICON_SIZE, 28}, 15);
    record.cooldownText->setName("countdown");
    record.cooldownText->setVisible(false);
    record.descriptionText = addRowText(box, DESCRIPTION_BOX, 14);
    record.descriptionText->setName("description");
    record.nameText = addRowText(box, NAME_BOX, 16, GpuTextManager::TEXT_COLOR_REGULAR);
    record.nameText->setName("name");

    // The press shows on every button, also on one that will refuse the tap.
    const ImagePtr background = record.background;
    // The handler keeps the image itself, not the record, which is a local here and ends up in a
    // member of the bar.
    _connections += box.events().touch.connect([background](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) background->setColor(PRESSED_TINT);
        if (event.phase == TouchPhase::Ended) background->setColor(NO_TINT);
    });
    return record;
}

// Returns 0 for a position outside the range, which useSkillInPosition takes as "no skill". The
// range comes from ActionBar while the table has nine entries, so a change in the number of skills
// must reach both, and _actionButtons too.
int ActionBarUI::getSkillIdInPosition(int position) {
    if (position < 1 || position > ActionBar::NUM_ACTION_BUTTONS) return 0;
    return SKILL_IN_POSITION[position - 1];
}

const ActionBarUI::ActionButton& ActionBarUI::getActionButtonInPosition(int position) const {
    return getActionButton(getSkillIdInPosition(position));
}

// Uses a checked index, so an id outside the array throws; the private button() does no such check
// and relies on ids from 1 to 9.
const ActionBarUI::ActionButton& ActionBarUI::getActionButton(int skillId) const {
    return _actionButtons.at(ActionBar::skill(skillId).id - 1);
}

std::string ActionBarUI::getNameText(int skillId) {
    return _(ActionBar::skill(skillId).name);
}

// Depends on the user's data as well as on the skill, which is why unlockButton writes it anew at
// each refresh instead of keeping the text from the constructor.
std::string ActionBarUI::getDescriptionText(int skillId) const {
    // TRANSLATORS: what the skill does, then how long it rests.
    return _("%s Cooldown: %s", _userData.getSkillDescription(skillId),
             shortTime(ActionBar::skill(skillId).cooldown / 1000));
}

std::string ActionBarUI::getLockedText(int skillId) {
    return _("Unlocked by upgrading %s", Hero(ActionBar::skill(skillId).heroId).name());
}

// Lock and cooldown are separate flags: this leaves isDisabled, shadow and countdown as they are,
// and a tap is refused if either flag is set.
void ActionBarUI::lockButton(int skillId) {
    ActionButton& record = button(skillId);
    record.lock->setVisible(true);
    record.isLocked = true;
    GpuTextManager::setText(record.descriptionText, getLockedText(skillId));
}

void ActionBarUI::unlockButton(int skillId) {
    ActionButton& record = button(skillId);
    record.lock->setVisible(false);
    record.isLocked = false;
    GpuTextManager::setText(record.descriptionText, getDescriptionText(skillId));
}

// Only shows the countdown; its text is written by refreshSkill, which knows the time left.
void ActionBarUI::disableButton(int skillId) {
    ActionButton& record = button(skillId);
    record.isDisabled = true;
    record.shadow->setVisible(true);
    record.cooldownText->setVisible(true);
}

void ActionBarUI::enableButton(int skillId) {
    ActionButton& record = button(skillId);
    record.isDisabled = false;
    record.shadow->setVisible(false);
    record.cooldownText->setVisible(false);
}

// Reads the clock once, so that all the countdowns of one pass are measured from the same moment.
void ActionBarUI::onUpdate() {
    const double now = serverTime();
    for (const Skill& skill : ActionBar::skills())
        refreshSkill(skill.id, now);
    updateGoldBonusButton(now);
}

// The lock is settled first, then the cooldown. A cooldown above zero disables the button here,
// but only the branch below enables it again, once neither effect nor cooldown has time left.
void ActionBarUI::refreshSkill(int skillId, double now) {
    ActionButton& record = button(skillId);
    _userData.isSkillLocked(skillId) ? lockButton(skillId) : unlockButton(skillId);
    if (_userData.getSkillCooldown(skillId) > 0) disableButton(skillId);

    GpuTextManager::setText(record.nameText, getNameText(skillId));
    if (record.isDisabled) {
        const double effectEnd = _userData.getSkillEndTime(skillId);
        // The running effect is counted down before the cooldown. With now at 1,000,000 and the
        // effect ending at 1,030,000 the button shows "00:30", whatever the cooldown; once the end
        // has passed it shows the cooldown left, so 570,000 ms reads "09:30".
        const double remaining = effectEnd > now ? effectEnd - now : _userData.getSkillCooldown(skillId);
        if (remaining > 0) {
            record.shadow->setVisible(true);
            record.cooldownText->setVisible(true);
            record.cooldownText->setText(skillCountdownText(remaining));
        } else {
            enableButton(skillId);
        }
    }

    // One skill glows by its flag in the user's data instead of an end time. This stands outside
    // the isDisabled branch, so the glow also goes out on a button that has just been enabled.
    const bool runs =
        skillId == ActionBar::DOUBLE_SKILL ? _userData.skillDouble : _userData.getSkillEndTime(skillId) > now;
    record.glow->setVisible(runs);
}

void ActionBarUI::onActionClick(int skillId) {
    // The buttons follow the rules only while the tab shows, and a key reaches them when it does not: ask again.
    refreshSkill(skillId, serverTime());
    const ActionButton& record = button(skillId);
    if (record.isDisabled || record.isLocked) return;

    // Reported before the skill acts, so that the report carries skillDouble as it stood at the
    // tap.
    if (skillId == ActionBar::ZORVANE)
        SkarvinFlurryManager::instance().useZorvane(_userData.skillDouble);
    else
        SkarvinFlurryManager::instance().useSkill(getNameText(skillId));
    _userData.actionBar->onSkillClick(skillId);
    playSound(SoundIds::BUTTON);
    // Darkens the button at once instead of at the next refresh, which will enable it again if the
    // skill turns out to have neither effect nor cooldown time.
    disableButton(skillId);
}

void ActionBarUI::useSkillInPosition(int position) {
    if (const int skillId = getSkillIdInPosition(position)) onActionClick(skillId);
}

// The shadow is only a look here: isDisabled is not set and onBonusGoldClick does not ask, so a
// tap during the bonus still reaches the ads manager.
void ActionBarUI::updateGoldBonusButton(double now) {
    GpuTextManager::setText(_goldBonusButton.nameText, _("Bonus Drell!"));
    GpuTextManager::setText(_goldBonusButton.descriptionText,
                            _n("Watch an ad! +100% drell for %s hour.", "Watch an ad! +100% drell for %s hours.",
                               roundedCount(GOLD_BONUS_HOURS)));
    const bool runs = _userData.isAdBonusActive();
    _goldBonusButton.glow->setVisible(runs);
    _goldBonusButton.shadow->setVisible(runs);
    _goldBonusButton.cooldownText->setVisible(runs);
    if (runs) _goldBonusButton.cooldownText->setText(skillCountdownText(_userData.adBonusEndTime() - now));
}

void ActionBarUI::onBonusGoldClick() {
    _uiManager.battleManager().adsManager().promptGoldBonusAds();
}

}  // namespace ostrevan
