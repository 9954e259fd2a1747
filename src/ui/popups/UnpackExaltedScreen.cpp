/*
 * Shows up to three chests that the player taps open to see the gilded heroes. `setup` places the
 * chests, prepares a hidden portrait and name for each hero, and holds the buttons back.
 * `openChest` plays the burst and the sound and reveals the hero a second later, and the last
 * reveal calls `onAllOpened`, which brings the buttons. Delayed and repeated calls sit in
 * `_pending`, some of them capturing `this`, so `dispose` has to clear them. `_isClosed` stops
 * taps after the close, and `_alive` tells the purchase question whether the screen is still
 * there.
 */
#include "ui/popups/UnpackExaltedScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "gamelib/embed/ImageEmbeds.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "gamelib/rewards/SkarvinRater.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/PremiumItem.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/runtime/PlainRandom.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/heroes/HeroPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {
namespace {

constexpr int MAX_CHESTS = 3;
constexpr Point PORTRAIT_OFFSET{-30, -25};
constexpr Point BURST_OFFSET{41, 43};
constexpr double SECONDS_PER_BURST_FRAME = 0.016;
constexpr double REVEAL_SECONDS = 1;
constexpr double CHEST_SOUND_DELAY = 0.01;
/// A closed chest starts its idle loop on a frame drawn from [1, 15).
constexpr int FIRST_IDLE_FRAME = 1;
constexpr int IDLE_FRAMES_END = 15;

std::string chest(int index) {
    return "chest" + std::to_string(index);
}

std::string heroName(int index) {
    return "heroName" + std::to_string(index);
}

// Read from the static data at each call, so the price label and the balance check share one
// source.
double giftPrice() {
    return StaticDataWrapper::instance().getPremiumItems().at(PremiumItemManager::GILDS_ID)->cost();
}

}  // namespace

UnpackExaltedScreen::UnpackExaltedScreen(UserData& userData, SkarvinUIManager& uiManager, std::vector<int> heroIds,
                                         std::optional<std::string> message, bool zoneReward, int gildsRestored)
    : _userData(userData), _uiManager(uiManager), _heroes(std::move(heroIds)), _message(std::move(message)),
      _zoneReward(zoneReward), _gildsRestored(gildsRestored) {
    // The row has three places. Of five ids the first three get a chest, and the counted message
    // then says three.
    if (_heroes.size() > MAX_CHESTS) _heroes.resize(MAX_CHESTS);
    setDisplay(Layout::create("UnpackExaltedScreenDisplay"));
}

void UnpackExaltedScreen::setup() {
    setText("title", _("Transcendent Adventurers"));
    registerCloseButton(clip("closeButton"));
    setText("message", _message ? *_message
                                : _n("You have received %s Transcendent Adventurer!",
                                     "You have received %s Transcendent Adventurers!",
                                     roundedCount(static_cast<double>(_heroes.size()))));

    // Fewer chests than places stand in the middle of the row.
    const double shift =
        (MAX_CHESTS - static_cast<double>(_heroes.size())) / 2 * (clip(chest(1))->x() - clip(chest(0))->x());
    // With places 150 apart, one hero shifts by (3 - 1) / 2 * 150 = 150, onto the middle place,
    // and two shift by 75. This has to come before the portraits are made, since they take their
    // position from the chest.
    for (int index = 0; index < static_cast<int>(_heroes.size()); ++index)
        for (const NodePtr& part : {NodePtr(clip(chest(index))), NodePtr(textField(heroName(index)))})
            part->setX(part->x() + shift);
    // Each pass adds exactly one entry to `_heroImages`, null where there is no portrait, so that
    // an index there is also the index of the chest.
    for (int index = 0; index < MAX_CHESTS; ++index) {
        const ClipPtr box = clip(chest(index));
        const TextFieldPtr name = textField(heroName(index));
        name->setVisible(false);
        if (index >= static_cast<int>(_heroes.size())) {
            box->setVisible(false);
            _heroImages.push_back(nullptr);
            continue;
        }
        box->gotoAndStop("shut");
        box->child<Clip>("anim")->gotoAndPlay(plainRandom().integer(FIRST_IDLE_FRAME, IDLE_FRAMES_END));
        // The default hover would step the clip to its second frame, which shows the chest open.
        UIFunctionalityProvider::provideBasicButton(box, [this, index] { openChest(index); },
                                                    {.onOver = [] {}, .onOut = [] {}});

        const Hero* hero = _userData.heroCollection->findById(_heroes[index]);
        if (!hero) {
            _heroImages.push_back(nullptr);
            continue;
        }
        const ImagePtr portrait = HeroEmbeds::getHeroAvatar(*hero, true);
        portrait->setName("portrait" + std::to_string(index));
        portrait->setPosition(box->position() + PORTRAIT_OFFSET);
        portrait->setTouchable(false);
        portrait->setVisible(false);
        _display->addChild(portrait);
        _heroImages.push_back(portrait);
        setText(heroName(index), hero->name());
    }

    provideButton("getMoreButton", _("Get More"), [this] { onGetMore(); });
    provideButton("openAllButton", _("Open All"), [this] { onOpenAll(); });
    // These stay hidden while chests are being opened; `onAllOpened` shows the ones that apply.
    for (const char* hidden :
         {"closeButton", "getMoreButton", "openAllButton", "gildsRestored", "rubyCost", "rubyCount"})
        _display->child(hidden)->setVisible(false);
    setText("rubyCost.amount", shortenNumber(giftPrice()));

    centerToScreen(SCREEN_WIDTH, screenHeight(), _display->child("bg"));
    createUnderlay(DIMMED);

    setText("clickMessage", _("Tap to open!"));
    updateRubyCount();
    // The balance can change while the screen is open, so it is written again every second until
    // `dispose` ends the calls.
    _pending += _uiManager.juggler().repeatCall([this] { updateRubyCount(); }, 1);
}

void UnpackExaltedScreen::updateRubyCount() {
    setText("rubyCount.amount", shortenNumber(_userData.rubies));
}

void UnpackExaltedScreen::openChest(int index) {
    if (_isClosed) return;
    const ClipPtr box = clip(chest(index));
    // A chest can be opened once only, so `_opened` cannot count the same one twice.
    UIFunctionalityProvider::disableBasicButton(box);
    box->gotoAndStop("open");

    // The burst stays for its frame count times 0.016 seconds, so 30 frames take 0.48. Its
    // callback holds the pointer itself and needs nothing from the screen.
    if (const BitmapAnimationPtr burst = SkarvinBitmapManager::instance().getPowerBomb()) {
        burst->setPosition(box->position() + BURST_OFFSET);
        burst->setTouchable(false);
        _display->addChild(burst);
        const double seconds = burst->totalFrames() * SECONDS_PER_BURST_FRAME;
        _pending += _uiManager.juggler().delayCall(
            [burst] {
                burst->stop();
                burst->removeFromParent();
            },
            seconds);
    }
    _pending += _uiManager.juggler().delayCall([] { playSound(SoundIds::GILD_REVEAL); }, CHEST_SOUND_DELAY);
    _display->child("clickMessage")->setVisible(false);
    ++_tapped;

    _pending += _uiManager.juggler().delayCall(
        [this, index] {
            if (!_heroImages[index]) return;
            _heroImages[index]->setVisible(true);
            _display->child(heroName(index))->setVisible(true);
            // Counts reveals and not taps: with three chests tapped in quick succession, the
            // buttons come with the third portrait.
            if (++_opened == static_cast<int>(_heroes.size())) onAllOpened();
        },
        REVEAL_SECONDS);
}

void UnpackExaltedScreen::onAllOpened() {
    if (_uiManager.game().kongEnabled()) {
        for (const char* shown : {"getMoreButton", "rubyCost", "rubyCount"})
            _display->child(shown)->setVisible(true);
    }
    if (_gildsRestored > 0) {
        setText("gildsRestored", _n("+%s Purchased Transcendent Restored!", "+%s Purchased Transcendents Restored!",
                                    roundedCount(_gildsRestored)));
        _display->child("gildsRestored")->setVisible(true);
    }
    // A single waiting gift is not enough: "Open All" needs a zone reward and at least two gifts.
    const bool offersAll = _zoneReward && _userData.numberOfUncollectedEpicHeroes() >= 2;
    _display->child("openAllButton")->setVisible(offersAll);
    // Beside "Open All", or alone in the middle.
    const NodePtr& close = _display->child("closeButton");
    if (!offersAll) close->setX(_display->child("bg")->width() / 2);
    close->setVisible(true);
}

void UnpackExaltedScreen::onOpenAll() {
    if (_isClosed) return;
    // Fixed before the loop, because collecting changes the number. If four gifts wait and each
    // collection lowers the count by one, a loop that asked anew would stop after two.
    const int waiting = _userData.numberOfUncollectedEpicHeroes();
    for (int gift = 0; gift < waiting; ++gift) {
        _userData.restorePurchasedGilds();
        _userData.collectEpicHeroGift();
    }
    onCloseClick();
}

void UnpackExaltedScreen::onGetMore() {
    if (_isClosed) return;
    const double price = giftPrice();
    PopupManager& popups = _uiManager.popupManager();
    // When the rubies fall short, the purchase popup opens and this screen stays as it is.
    if (_userData.rubies < price) return popups.showQuickBuy(price);

    const auto item = StaticDataWrapper::instance().getPremiumItems().at(PremiumItemManager::GILDS_ID);
    UserData& user = _userData;
    // The screen may be disposed while the question is open. The callback therefore holds its own
    // share of `_alive` and a direct reference to the user data, and touches `this` only after
    // `*alive` has been checked. The purchase itself does not need the screen.
    popups.showSpendRuby(price, _(item->name()), [this, alive = _alive, &user, item, price] {
        // The price is asked again: the balance may have moved while the question was open.
        if (user.rubies < price) return;
        // Closing comes before the purchase, so that the uid "unpackHeroes" is free again if the
        // purchase leads to a new reveal.
        if (*alive && !_isClosed) onCloseClick();
        PremiumItemManager::instance().purchaseAndConsumeItem(*item);
    });
}

// Runs its steps once, whichever button leads here. The hero panel and the attributes catch up at
// this point and not when a chest opens, which also covers the gifts that `onOpenAll` has just
// collected.
void UnpackExaltedScreen::onCloseClick() {
    if (_isClosed) return;
    _isClosed = true;
    _uiManager.battleUI().mainPanel().heroPanel().updateGoldHeroes();
    _userData.attributes().recalculate();
    // The host disposes the popup within this call, so the panel is refreshed before it, and what
    // follows uses no member.
    Popup::onCloseClick();
    SkarvinRater::instance().triggerDelayedPromptEvent();
}

// Also reached without `onCloseClick`, as when `PopupManager::add` turns the popup away, so the
// flags are set here too. `_heroImages` is still empty if `setup` has not run.
void UnpackExaltedScreen::dispose() {
    _isClosed = true;
    *_alive = false;
    // Drops the waiting reveals and the balance update, which would otherwise call into a disposed
    // screen.
    _pending.clear();
    for (const NodePtr& image : _heroImages)
        if (image) image->removeFromParent();
    Popup::dispose();
    _display->removeFromParent();
}

}  // namespace ostrevan
