/*
 * Builds and runs one mercenary's row: portrait, texts, quest bar, buttons, and the speech bubble
 * the mercenary talks through. The constructor creates the parts, then setLook() picks which of
 * them show for one of four states: idle, on a quest, done or dead. update() reads the mercenary
 * again and switches the look or advances the bar. Taps change the mercenary and the user data,
 * some after a confirmation popup that can outlast the row, so those answers check a life token
 * first. Recruits, dismissals and burials are announced through signals, emitted once the data has
 * changed.
 */
#include "ui/mercenaries/MercenaryEntry.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/utils/MathUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/Mercenary.h"
#include "models/mercenaries/MercenaryLines.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/motion/Tween.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/TransientEffects.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/Labels.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

// The left column of texts runs from x 108 to 318, which stops short of the timer's box at QUEST_X
// - 80 = 332.
constexpr double TEXT_X = 108;
constexpr double TEXT_WIDTH = 210;
/// The middle of the quest's part of the row: its bar, its button, its lines.
constexpr double QUEST_X = 412;
constexpr double BAR_Y = 50;
constexpr Point REWARD_ICON_CENTRE{545, 67};
constexpr double REWARD_ICON_SCALE = 0.7;
constexpr Point REVIVE_CENTRE{QUEST_X - 40, 98};
constexpr Point BURY_CENTRE{QUEST_X + 40, 98};
constexpr Point DISMISS_CENTRE{580, 26};
constexpr Point BURST_PLACE{50, 25};

constexpr std::uint32_t COLLECTED_COLOR = 0x33FF33;
constexpr std::uint32_t QUIP_COLOR = 0xFFFFFF;
// Counts the rise as well: the fade starts this long after the bubble appears, not after it has
// settled.
constexpr double QUIP_SECONDS = 3;
constexpr double MESSAGE_RAISE = 35;
constexpr double DISMISS_MESSAGE_SHIFT = 150;
constexpr double TOOLTIP_RAISE = 130;

// A quip is said in a bubble over the battle, just above the panel's wooden rim, since every part of a row holds
// a text or a button. It starts in line with the rows and ends before the panel's close button. Where the monster
// leaves no room there, the bubble stands higher up, far from the rows: so it is headed with the speaker's name, and
// its tail leans from above the portraits' column towards the speaker's portrait.
constexpr double QUIP_LEFT = 17;
// Padding included, so the text itself is broken at 520 - 2 * 18 = 484.
constexpr double QUIP_MOST_WIDTH = 520;
constexpr double QUIP_MOST_TEXT_HEIGHT = 62;  // two lines
constexpr double QUIP_TEXT_SIZE = 22;
constexpr double QUIP_SPEAKER_SIZE = 15;
constexpr std::uint32_t QUIP_SPEAKER_COLOR = 0xFFC531;
constexpr Point QUIP_PADDING{18, 9};
constexpr double QUIP_CORNER = 16;
constexpr double QUIP_OUTLINE = 3;
/// The tail points down at the portraits' column when the bubble stands where it is meant to.
constexpr double QUIP_TAIL_X = ListRow::PORTRAIT_CENTRE.x;
constexpr double QUIP_TAIL_HEIGHT = 16;
constexpr double QUIP_TAIL_HALF_WIDTH = 13;
// How far below its resting place the bubble starts before it glides up.
constexpr double QUIP_RISE = 14;
constexpr double QUIP_SHOW_SECONDS = 0.25;
constexpr double QUIP_FADE_SECONDS = 0.4;
constexpr std::uint32_t QUIP_FILL = 0x4a3470;
constexpr std::uint32_t QUIP_FILL_BOTTOM = 0x35244f;

// An empty name means the reward has no picture; updateRewardIcon() then puts an image without a
// texture in its place.
std::string rewardIconFrame(RewardType type) {
    switch (type) {
    case RewardType::Mercenary: return "glowGuy";
    case RewardType::Gold: return "hud_button0006";
    case RewardType::Souls: return "hud_button0007";
    case RewardType::Equipment: return "shop_icon0011";
    case RewardType::Skills: return "hud_button0009";
    case RewardType::Rubies: return "shop_icon0001";
    default: return {};
    }
}

// Drops the first character and reads the rest as hexadecimal, so "#FFC531" gives 0xFFC531. The
// text must have that leading character and hex digits after it: substr() throws on an empty
// string and stoul() throws when it finds no digits.
std::uint32_t colorOf(std::string_view hex) {
    return static_cast<std::uint32_t>(std::stoul(std::string(hex.substr(1)), nullptr, 16));
}

template <std::size_t N>
std::string_view anyLine(const std::array<std::string_view, N>& lines) {
    return plainRandom().pick(lines);  // each line as likely as the others, the last one too
}

/// The width of a quip's balloon.
double balloonWidth(const Sprite& bubble) {
    return bubble.find<Node>("quipBubble")->width();
}

/// Draws the tail from the balloon's bottom edge at `baseX` down to `tipX` on the bubble's bottom line, y 0.
void drawQuipTail(Sprite& bubble, double baseX, double tipX) {
    // Both halves are emptied first, so the tail can be drawn again at another place without
    // leaving the old one behind.
    const auto under = bubble.find<Sprite>("quipTail");
    const auto over = bubble.find<Sprite>("quipTailJoin");
    under->removeChildren(true);
    over->removeChildren(true);
    // The tail starts one outline's width above the balloon's bottom edge, at -16 - 3 = -19, so no
    // gap shows where the two meet.
    const double joint = -QUIP_TAIL_HEIGHT - QUIP_OUTLINE;
    // The ink-coloured half lies under the balloon and is wider by the outline on both sides; what
    // sticks out past the filled half reads as the tail's outline.
    under->addChild(Shape::polygon({{baseX - QUIP_TAIL_HALF_WIDTH - QUIP_OUTLINE, joint},
                                    {baseX + QUIP_TAIL_HALF_WIDTH + QUIP_OUTLINE, joint},
                                    {tipX, 0}},
                                   ShapeStyle{.fill = Color::fromRgb(INK_COLOR)}));
    // Over the balloon's outline where the tail joins it.
    const double inner = QUIP_OUTLINE * 1.8 / QUIP_TAIL_HEIGHT;
    // The filled half ends higher, at y -3 * 1.8 = -5.4, to leave an inked tip. Its point has to
    // stay on the line from the tip to the base, also when the tail leans: 5.4 of the tail's 16 is
    // 0.3375, so it moves that share of the way from tipX to baseX. With a base at 40 and a tip at
    // 30 it ends at x 33.375.
    over->addChild(Shape::polygon({{baseX - QUIP_TAIL_HALF_WIDTH, joint},
                                   {baseX + QUIP_TAIL_HALF_WIDTH, joint},
                                   {tipX + (baseX - tipX) * inner, -QUIP_OUTLINE * 1.8}},
                                  ShapeStyle{.fill = Color::fromRgb(QUIP_FILL_BOTTOM)}));
}

/// A plum speech bubble headed with the speaker's name. Its origin is its left edge at the height of its tail's tip.
SpritePtr makeQuipBubble(std::string_view speaker, std::string_view text, std::uint32_t color) {
    const auto bubble = std::make_shared<Sprite>();
    bubble->setName(std::string(MercenaryEntry::QUIP_NAME));
    bubble->setTouchable(false);
    // A holder for the texts while they are measured: the balloon's size follows from theirs, yet
    // they must be added to the bubble after it to be drawn on top.
    const auto field = std::make_shared<Sprite>();
    const double innerWidth = QUIP_MOST_WIDTH - 2 * QUIP_PADDING.x;
    const TextFieldPtr words =
        addLightText(*field, {0, 0, innerWidth, QUIP_MOST_TEXT_HEIGHT}, QUIP_TEXT_SIZE, HAlign::Center);
    words->setName("quipText");
    GpuTextManager::setText(words, text);
    words->setTextColor(color);
    const TextFieldPtr name =
        addLightText(*field, {0, 0, innerWidth, QUIP_SPEAKER_SIZE * 2}, QUIP_SPEAKER_SIZE, HAlign::Left);
    name->setName("quipSpeaker");
    GpuTextManager::setText(name, speaker);
    name->setTextColor(QUIP_SPEAKER_COLOR);
    // The boxes shrink to their texts, which keep their lines: they were broken for the wider box.
    for (const TextFieldPtr& shrunk : {words, name}) {
        // Rounded up with 2 to spare, so the box stays wider than the text it was measured from:
        // 101.3 becomes 104.
        shrunk->setWidth(std::ceil(shrunk->textWidth()) + 2);
        shrunk->setHeight(std::ceil(shrunk->textHeight()) + 2);
    }

    // The wider of the two texts sets the balloon's width, so a long name above a short quip still
    // fits. Words 200 wide under a name 60 wide give 200 + 2 * 18 = 236.
    const double contentWidth = std::max(words->boxWidth(), name->boxWidth());
    const double width = contentWidth + 2 * QUIP_PADDING.x;
    const double height = name->boxHeight() + words->boxHeight() + 2 * QUIP_PADDING.y;
    // The origin is the tail's tip and y grows downwards, so the balloon lies at negative y, with
    // its bottom edge at -16.
    const double top = -QUIP_TAIL_HEIGHT - height;
    // The order of adding is the drawing order: the tail's inked half, the balloon, the filled
    // half that hides the outline at the joint, then the texts. drawQuipTail() finds both halves
    // by name, so both must be in place before it is called.
    bubble->add<Sprite>()->setName("quipTail");
    ShapeStyle body{.fill = Color::fromRgb(QUIP_FILL), .fillBottom = Color::fromRgb(QUIP_FILL_BOTTOM)};
    body.stroke = Color::fromRgb(INK_COLOR);
    body.strokeWidth = QUIP_OUTLINE;
    const ShapePtr balloon = bubble->addChild(Shape::rectangle(width, height, body, {QUIP_CORNER, QUIP_CORNER}));
    balloon->setName("quipBubble");
    balloon->setY(top);
    bubble->add<Sprite>()->setName("quipTailJoin");
    // Straight for now. It gives the bubble its full height down to y 0, which it needs when a
    // place is sought for it; aimQuipTail() redraws it once that place is known.
    drawQuipTail(*bubble, QUIP_TAIL_X, QUIP_TAIL_X);
    bubble->addChild(name);
    name->setPosition(QUIP_PADDING.x, top + QUIP_PADDING.y);
    bubble->addChild(words);
    // Centres the words in the content's width when the name is the wider one; otherwise the
    // offset is just the padding.
    words->setPosition(QUIP_PADDING.x + (contentWidth - words->boxWidth()) / 2,
                       top + QUIP_PADDING.y + name->boxHeight());
    return bubble;
}

/// Moves the tail of a bubble that stands at `rest` along its bottom edge to where it comes nearest to the
/// speaker's portrait at `speaker`, and leans it that way. The tail stays within the bubble's bounds, which were
/// kept clear for it.
void aimQuipTail(Sprite& bubble, Point rest, Point speaker) {
    // From the canvas's coordinates into the bubble's own, where the tail is drawn; dividing by
    // the scale matters when the bubble is not shown at its full size.
    const Point towards = (speaker - rest) * (1 / bubble.scaleX());
    // Keeps the tail's base, outline included, clear of the rounded corners: 16 + 13 + 3 = 32 from
    // either end.
    const double reach = QUIP_CORNER + QUIP_TAIL_HALF_WIDTH + QUIP_OUTLINE;
    const double baseX = std::clamp(towards.x, reach, balloonWidth(bubble) - reach);
    // The lean follows the straight line from the tail's base to the portrait, cut off at the
    // tip's height. For a portrait at {20, 84} the base is held at 32 and the drop is 84 + 16 =
    // 100, so the lean is -12 / 100 * 16 = -1.92 and the tip lands at 30.08. A portrait level with
    // the balloon's bottom edge or above it gets a straight tail, which also avoids dividing by
    // zero.
    const double drop = towards.y + QUIP_TAIL_HEIGHT;
    const double lean = drop > 0 ? (towards.x - baseX) / drop * QUIP_TAIL_HEIGHT : 0;
    drawQuipTail(bubble, baseX, baseX + std::clamp(lean, -QUIP_TAIL_HALF_WIDTH, QUIP_TAIL_HALF_WIDTH));
}

/// Also after the row is gone: a collection that recruits rebuilds the list first.
void showTooltipOf(const Mercenary& mercenary) {
    // The text goes in before the position is set, because the centring needs the width the
    // tooltip has with this text.
    const TooltipText text = mercenary.getTooltip(true);
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.showTooltip(text.header, text.body, nullptr, true);
    tooltip.display()->setPosition(std::trunc((SCREEN_WIDTH - tooltip.display()->width()) / 2),
                                   screenHeight() / 2 - TOOLTIP_RAISE);
}

ImagePtr addButtonImage(Sprite& row, std::string_view frame, Point centre, std::string name,
                        std::function<void()> onTap) {
    ImagePtr image = row.addChild(centredImage(frame, centre));
    image->setName(std::move(name));
    GpuUIFunctionalityProvider::provideBasicButton(image, std::move(onTap),
                                                   GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
    return image;
}

}  // namespace

// All parts must exist before checkButton(), since setLook() touches nearly every one of them. The
// 50 percent set just before is not seen: the bar is hidden when idle or done, and the other two
// looks set it anew.
MercenaryEntry::MercenaryEntry(std::shared_ptr<Mercenary> mercenary, UserData& userData, SkarvinUIManager& uiManager)
    : _mercenary(std::move(mercenary)), _userData(userData), _uiManager(uiManager) {
    _display->setName("mercenary" + std::to_string(_mercenary->slotId));
    _avatar = addPortrait(numberedFrame("mercenary", _mercenary->assetId));
    addProgressBar();
    addButtons();
    addTexts();
    updateMercenaryUI();
    setProgress(50, 0);
    checkButton();
    GpuUIFunctionalityProvider::provideBasicButton(_background, [this] { showMercTooltip(); }, {.silent = true});
}

void MercenaryEntry::addProgressBar() {
    _progressBG = _display->addChild(centredImage("life_bar_bg", {QUEST_X, BAR_Y}));
    _progressBG->setName("progressBar");
    _progressBG->setTouchable(false);
    const Rect trough = _progressBG->bounds();
    // Inset by the frame's rim. Progress is shown by scaling the bar along x, so its left edge
    // stays put while it grows.
    _progressBar = _display->addChild(atlasImage("life_bar_green", {trough.x + 4, trough.y + 3}));
    _progressBar->setTouchable(false);
}

void MercenaryEntry::addButtons() {
    _reviveIcon = addButtonImage(*_display, "revive", REVIVE_CENTRE, "reviveButton", [this] { onReviveTap(); });
    _buryIcon = addButtonImage(*_display, "bury", BURY_CENTRE, "buryButton", [this] { onBuryTap(); });
    // Must follow the bury button, as the icon is inserted right above it in the drawing order.
    updateRewardIcon();
    _avatarSkull = _display->addChild(centredImage("tombstone", PORTRAIT_CENTRE));
    _avatarSkull->setName("tombstone");
    _avatarSkull->setTouchable(false);
    _dismissButton =
        addButtonImage(*_display, "small_close", DISMISS_CENTRE, "dismissButton", [this] { onDismissTap(); });

    // Stands where the bar does. The two never show together, because setLook() gives the button
    // to the idle and done looks and the bar to the others.
    _questCollectButton = std::make_unique<ShortButton>("", ButtonLook::Panel);
    _questCollectButton->display()->setName("questButton");
    _display->addChild(_questCollectButton->display())->setPosition(QUEST_X, BAR_Y);
    GpuUIFunctionalityProvider::provideBasicButton(
        _questCollectButton->display(), [this] { onQuestCollectTap(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
}

void MercenaryEntry::addTexts() {
    _mercName = addRowText(*_display, {TEXT_X, 14, TEXT_WIDTH, 28}, 19, GpuTextManager::TEXT_COLOR_REGULAR);
    _mercName->setName("name");
    _level = addRowText(*_display, {TEXT_X, 40, TEXT_WIDTH, 24}, 16, GpuTextManager::TEXT_COLOR_REGULAR);
    _level->setName("title");
    _rarity =
        addRowText(*_display, {TEXT_X, 63, TEXT_WIDTH, 22}, 16, colorOf(Mercenary::rarities[_mercenary->rarity].color));
    _rarity->setName("rarity");
    _stats = addRowText(*_display, {TEXT_X, 84, TEXT_WIDTH - 10, 30}, 13);
    _stats->setName("stat");

    _timerLabel = addLabel(*_display, {QUEST_X - 80, BAR_Y - 13, 160, 26}, 17);
    _timerLabel->setName("timeLeft");
    _topLabel = addRowText(*_display, {QUEST_X - 150, 14, 300, 22}, 15, 0xFF0000, HAlign::Center);
    _topLabel->setName("failure");
    _bottomLabel = addRowText(*_display, {QUEST_X - 112, 80, 220, 36}, 14, 0x000000, HAlign::Center);
    _bottomLabel->setName("reward");
}

// Refreshes what a quest or a revival can change, such as the level title and the stat. It leaves
// the look alone, so callers that change the state call setLook() as well.
void MercenaryEntry::updateMercenaryUI() {
    const Mercenary& mercenary = *_mercenary;
    GpuTextManager::setText(_mercName, _(mercenary.name));
    GpuTextManager::setText(_level, mercenary.getLevelTitle());
    GpuTextManager::setText(_rarity, _(Mercenary::rarities[mercenary.rarity].name));
    const MercenaryStat& stat = Mercenary::stat(mercenary.statId);
    // Bonus lives are a plain count; the other stats are fractions shown as whole percents, 0.29
    // as 29. The outer round is needed because 0.29 * 100 comes out a hair below 29 in floating
    // point.
    const double shown = mercenary.statId == Mercenary::BONUS_LIVES
                             ? mercenary.bonusLives
                             : std::round(MathUtils::roundNumber(mercenary.getTotalBonusStats(), 2) * 100);
    GpuTextManager::setText(_stats, _(stat.description, shown));
}

// Works out the look from the mercenary alone, so a row built anew for a list comes up in the
// right state. Being on a quest is what remains when the other three tests fail.
void MercenaryEntry::checkButton() {
    const Mercenary& mercenary = *_mercenary;
    if (mercenary.canStartQuest())
        setLook(Look::Idle);
    else if (mercenary.isDead())
        setLook(Look::Dead);
    else if (mercenary.hasFinishedQuest())
        setLook(Look::Done);
    else
        setLook(Look::OnQuest);
}

// The one place that decides which parts are visible. Every part that depends on the state is set
// on each call, shown or hidden, so any look can follow any other without traces of the last one.
void MercenaryEntry::setLook(Look look) {
    _look = look;
    const bool isIdle = look == Look::Idle;
    const bool isDone = look == Look::Done;
    const bool isDead = look == Look::Dead;
    const bool isOut = look == Look::OnQuest;

    _questCollectButton->setVisible(isIdle || isDone);
    if (isIdle) _questCollectButton->setText(_("Quest"));
    if (isDone) _questCollectButton->setText(_("Collect"));
    for (const NodePtr& part : {NodePtr(_progressBG), NodePtr(_progressBar), NodePtr(_timerLabel)})
        part->setVisible(isOut || isDead);
    GpuTextManager::setText(_topLabel, isDead ? _("Failed. %s", _(_mercenary->phrase2)) : "");
    GpuTextManager::setText(_bottomLabel, isOut || isDone ? _mercenary->getQuestRewardText() : "");
    // Before the icon is shown, since a new quest may bring another type of reward than the
    // picture stands for.
    if (isOut || isDone) updateRewardIcon();
    _rewardIcon->setVisible(isOut || isDone);
    _avatar->setVisible(!isDead);
    _avatarSkull->setVisible(isDead);
    _reviveIcon->setVisible(isDead);
    _buryIcon->setVisible(isDead);

    // Last, to fill the bar and the timer that were just made visible; otherwise they would hold
    // old values until the next update.
    if (isOut) showProgress();
    if (isDead) showDeathPoint();
}

void MercenaryEntry::updateRewardIcon() {
    const RewardType type = _mercenary->lastQuestRewardType;
    // The flag is needed besides the type: on the first call there is no icon yet, whatever the
    // stored type says.
    if (_hasRewardIcon && _currentRewardType == type) return;
    const bool wasShown = _rewardIcon && _rewardIcon->visible();
    if (_rewardIcon) _rewardIcon->dispose();
    const std::string frame = rewardIconFrame(type);
    // Never left null, even for a reward without a picture, because setLook() uses the icon
    // without checking.
    _rewardIcon = frame.empty() ? std::make_shared<Image>(nullptr) : centredImage(frame, REWARD_ICON_CENTRE);
    _rewardIcon->setName("rewardIcon");
    _rewardIcon->setScale(REWARD_ICON_SCALE);
    _rewardIcon->setTouchable(false);
    _rewardIcon->setVisible(wasShown);
    // Puts the new icon at the old one's depth. Added at the end, it would cover the texts and
    // buttons created after it.
    _display->addChildAt(_rewardIcon, _display->childIndex(_buryIcon) + 1);
    _currentRewardType = type;
    _hasRewardIcon = true;
}

// The clamp keeps the bar inside its trough when the percentage runs past either end, as it can
// when a quest is overdue.
void MercenaryEntry::setProgress(double percent, double secondsLeft) {
    _progressBar->setScaleX(std::clamp(percent / 100, 0.0, 1.0));
    GpuTextManager::setText(_timerLabel, TimeFormatter::formatTime(secondsLeft));
}

void MercenaryEntry::showProgress() {
    const double progress = _mercenary->getProgressNumber();
    // The bar moves in whole percents, but the time is taken from the exact progress. At 25.7 of a
    // 400-second quest the bar stands at 25 and the timer at 74.3 / 100 * 400 = 297.2 seconds.
    setProgress(std::trunc(progress), (100 - progress) / 100 * _mercenary->lastQuestDuration);
}

// Shows the quest stopped where the mercenary fell. With a duration of 600 and a death time of
// 150, 450 seconds are left and the bar stands at 25 percent.
void MercenaryEntry::showDeathPoint() {
    const double duration = _mercenary->lastQuestDuration;
    const double left = duration - _mercenary->getDeathTime();
    setProgress(std::trunc((1 - left / duration) * 100), left);
}

// Stops at once when cull() returns false, so such a row keeps its last look until a later call. A
// quest still running just gets its bar and timer moved, without a full setLook(). An idle
// mercenary matches none of the branches as long as its start time is 0.
void MercenaryEntry::update(const Sprite& entryHolder) {
    if (!cull(entryHolder)) return;
    const Mercenary& mercenary = *_mercenary;
    if (mercenary.hasFinishedQuest())
        setLook(Look::Done);
    else if (mercenary.isDead())
        setLook(Look::Dead);
    else if (mercenary.lastQuestStartTime > 0)
        showProgress();
}

// Taps

Point MercenaryEntry::tapPoint(const NodePtr& tapped) const {
    // Falls back on the pointer when the node has no gesture. Callers that ask a question read
    // this before opening the popup, because by the time of the answer the pointer is on the
    // popup's buttons.
    if (const TapGesture* gesture = GpuUIFunctionalityProvider::gesture(tapped)) return gesture->location();
    return Stage::instance().pointerPosition();
}

// A colour or a time of 0 means the message's own default, so black cannot be asked for here.
void MercenaryEntry::showMessage(std::string text, Point at, std::uint32_t color, double seconds) {
    BattleMessage message{.position = at, .text = std::move(text)};
    if (color) message.color = color;
    if (seconds > 0) message.seconds = seconds;
    _uiManager.battleUI().transientEffects().showGeneralMessage(message);
}

// One button with two jobs. The mercenary's state decides, not the look, since the state may have
// moved on after the last update.
void MercenaryEntry::onQuestCollectTap() {
    const Mercenary& mercenary = *_mercenary;
    if (mercenary.canStartQuest()) return _uiManager.popupManager().showQuestChoice(*this);
    if (!mercenary.isDead() && mercenary.hasFinishedQuest()) collect(tapPoint(_questCollectButton->display()));
}

void MercenaryEntry::collect(Point at) {
    // A copy of the pointer, because the row and its member may be gone by the time the tooltip is
    // shown at the end.
    const std::shared_ptr<Mercenary> mercenary = _mercenary;
    // Must be read before finishQuest(), which may add a recruit; comparing the counts afterwards
    // is how a changed list is noticed.
    const int countBefore = _userData.mercenaries->getMercenaryCount();
    const QuestOutcome outcome = mercenary->finishQuest();
    const Point above = at - Point{0, MESSAGE_RAISE};
    if (outcome.gotSomething) {
        showMessage(outcome.description, above, COLLECTED_COLOR);
        playSound(SoundIds::PURCHASE);
    } else {
        showMessage(_("Got nothing!"), above);
    }
    if (outcome.leveled) {
        playSound(SoundIds::LEVEL_UP);
        _uiManager.battleManager().gpuEffects().addLevelUpEffect(_display, BURST_PLACE);
    }
    // Recruits, skills and souls change what the heroes do.
    _userData.attributes().recalculate();

    // After the signal no member may be used, so the attributes are recalculated before it. If the
    // count is unchanged the row lives on and returns to idle, with its texts refreshed for a
    // possible new level.
    if (_userData.mercenaries->getMercenaryCount() != countBefore) {
        updatePanelSignal.emit(*this);  // this row is gone now
    } else {
        setLook(Look::Idle);
        updateMercenaryUI();
    }
    // Comes last because dispose() hides the shared tooltip: shown any earlier, it would vanish
    // when the list is rebuilt.
    showTooltipOf(*mercenary);
}

void MercenaryEntry::onDismissTap() {
    const Point at = tapPoint(_dismissButton) - Point{DISMISS_MESSAGE_SHIFT, 0};
    const std::string name = _(_mercenary->name);
    // The popup can still be open when the row is disposed of, so the answer checks the life token
    // before it touches `this`. The signal goes last, since its listener may do away with the row.
    _uiManager.popupManager().showConfirmation(_("Are you sure you want to permanently remove %s?", name),
                                               [this, alive = lifeToken(), at, name] {
                                                   if (alive.expired()) return;
                                                   _userData.mercenaries->deleteMercenaryFromSlot(_mercenary->slotId);
                                                   --_userData.mercenaryCount;
                                                   showMessage(_("Removed %s!", name), at - Point{0, MESSAGE_RAISE});
                                                   updatePanelSignal.emit(*this);
                                               });
}

void MercenaryEntry::onBuryTap() {
    // The button is hidden unless the mercenary is dead; this also covers a state that changed
    // before the look did.
    if (!_mercenary->isDead()) return;
    const Point at = tapPoint(_buryIcon);
    _uiManager.popupManager().showConfirmation(_("Do you want to bury this mercenary?"),
                                               [this, alive = lifeToken(), at] {
                                                   if (alive.expired()) return;
                                                   // The name is read and the message shown while the
                                                   // mercenary is still in its slot. As with a
                                                   // dismissal, the signal ends the work.
                                                   showMessage(_("Buried %s!", _(_mercenary->name)), at);
                                                   _mercenary->bury();
                                                   _userData.mercenaries->deleteMercenaryFromSlot(_mercenary->slotId);
                                                   burySignal.emit(*this);
                                               });
}

void MercenaryEntry::onReviveTap() {
    if (!_mercenary->isDead()) return;
    const Point at = tapPoint(_reviveIcon);
    if (_mercenary->bonusLives > 0) {
        // Wraps a member function and its point into an answer for the popup that does nothing
        // once the row is gone. Yes leads to reviveWithLife() and No to reviveWithRubies(), which
        // checks the balance itself.
        const auto guarded = [this, alive = lifeToken()](void (MercenaryEntry::*step)(Point), Point where) {
            return [this, alive, step, where] {
                if (!alive.expired()) (this->*step)(where);
            };
        };
        _uiManager.popupManager().showConfirmation(
            _("%s has bonus lives, would you like to use one? Select no to revive with voskites.", _(_mercenary->name)),
            guarded(&MercenaryEntry::reviveWithLife, at - Point{0, MESSAGE_RAISE}),
            guarded(&MercenaryEntry::reviveWithRubies, at));
        return;
    }
    // With no bonus life the ruby question opens directly, and only when the balance covers the
    // cost.
    if (_userData.rubies >= _mercenary->getReviveCost()) reviveWithRubies(at);
}

void MercenaryEntry::reviveWithRubies(Point at) {
    // From the bonus-life question's No, which is still open: this answer replaces it.
    _uiManager.popupManager().clear();
    const double cost = _mercenary->getReviveCost();
    if (_userData.rubies < cost) return;
    // The cost is captured, so the price shown in the popup is the one taken, even if
    // getReviveCost() gives another figure later.
    _uiManager.popupManager().showSpendRuby(cost, _("Reviving Mercenary"), [this, alive = lifeToken(), at, cost] {
        if (alive.expired()) return;
        showMessage(_("Revived %s!", _(_mercenary->name)), at);
        _mercenary->revive();
        _userData.addRubies(-cost, "revive_mercenary", 1);
        afterRevive();
    });
}

void MercenaryEntry::reviveWithLife(Point at) {
    showMessage(_("Revived %s!", _(_mercenary->name)), at);
    _mercenary->revive();
    // Before afterRevive(), so that a stat line which counts bonus lives shows the new number.
    --_mercenary->bonusLives;
    afterRevive();
}

// A revived mercenary goes on with its quest instead of turning idle; the next update() switches
// to the done look if the quest is over.
void MercenaryEntry::afterRevive() {
    setLook(Look::OnQuest);
    updateMercenaryUI();
    showReviveQuip();
}

void MercenaryEntry::showMercTooltip() {
    showTooltipOf(*_mercenary);
}

// Quips

void MercenaryEntry::checkCreationQuip() {
    if (_mercenary->creationQuipped) return;
    // The mark is kept on the mercenary, not on the row, so the greeting is not repeated when the
    // list is rebuilt with new rows.
    _mercenary->creationQuipped = true;
    showCreationQuip();
}

void MercenaryEntry::showStartQuip() {
    showQuip(_(anyLine(mercenaryLines::startQuips)));
}

void MercenaryEntry::showCreationQuip() {
    showQuip(_(anyLine(mercenaryLines::creationQuips)));
}

void MercenaryEntry::showReviveQuip() {
    showQuip(_(anyLine(mercenaryLines::reviveQuips)));
}

void MercenaryEntry::showCompleteQuip() {
    showQuip(_(anyLine(mercenaryLines::completeQuips)));
}

void MercenaryEntry::showQuip(std::string_view text) {
    BattleUI& battleUI = _uiManager.battleUI();
    TransientEffects& effects = battleUI.transientEffects();
    effects.removeByName(QUIP_NAME);  // one speaker at a time
    const SpritePtr bubble = makeQuipBubble(_(_mercenary->name), text, QUIP_COLOR);
    // Just above the panel's rim, or the nearest place where it covers none of the battle's texts and buttons
    const double tip = std::trunc(BattleGeometry::panelRim().y);
    // The effect lives 3 + 0.4 seconds, exactly until the fade is over. The returned point is
    // where the bubble really ended up, which may differ from the one asked for.
    const Point rest = effects.addPlacedEffect(bubble, {QUIP_LEFT, tip}, QUIP_SECONDS + QUIP_FADE_SECONDS);
    // The portrait is in the row's coordinates and the bubble in the canvas's, so the point goes
    // through global coordinates before the two are compared.
    aimQuipTail(*bubble, rest, battleUI.effectsCanvas()->globalToLocal(_display->localToGlobal(PORTRAIT_CENTRE)));
    bubble->setY(rest.y + QUIP_RISE);
    // Rises 14 and fades in over 0.25 seconds. The second tween also drives alpha, but its delay
    // of 3 seconds keeps the two from overlapping.
    tween(bubble, QUIP_SHOW_SECONDS, {.y = rest.y, .alpha = fromTo(0, 1), .ease = Ease::CubicOut});
    tween(bubble, QUIP_FADE_SECONDS, {.alpha = 0, .ease = Ease::CubicOut, .delay = QUIP_SECONDS});
}

// Expiring the life token comes first, so an answer from a popup still open finds the row gone.
// Clearing the signals then cuts off the listeners before the parts and the base row are taken
// down.
void MercenaryEntry::dispose() {
    _alive.reset();
    burySignal.clear();
    updatePanelSignal.clear();
    if (_questCollectButton) _questCollectButton->dispose();
    TooltipManager::instance().hide();
    ListRow::dispose();
}

}  // namespace ostrevan
