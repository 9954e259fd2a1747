/*
 * Draws one hero's row in the gild list, with its portrait, name, gild line and three buttons. The
 * buttons change nothing themselves: they emit the hero's id, and whoever listens moves the gilds.
 * updateHero then redraws what depends on them. The hero is looked up by id at each use, and the
 * button checks also depend on the souls held and the gilds of all heroes, so a change elsewhere
 * can call for an update here.
 */
#include "ui/popups/GildEntry.h"

#include "core/data/Asset.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr Point PORTRAIT_CENTRE{58, 67};
constexpr Point DEGILD_CENTRE{352, 67};
constexpr Point BOOST_CENTRE{464, 67};
constexpr Point MAX_CENTRE{562, 67};
constexpr double BUTTON_SCALE = 0.6;
constexpr double CULL_ABOVE = -100;
constexpr double CULL_BELOW_MARGIN = 35;

/// A small button of the row, with its label in white.
ImagePtr addButton(Sprite& row, std::string_view frame, Point centre, double scale, std::string_view label,
                   const std::string& name) {
    const ImagePtr button = row.addChild(centredImage(frame, centre));
    button->setName(name);
    button->setScale(scale);
    if (!label.empty()) {
        // The bounds are read after scaling, so the label fits the button as drawn, inset by 4 at
        // the sides, 2 at the top and 8 at the bottom. The label is a child of the row, so greying
        // the button leaves it white.
        const Rect face = button->bounds();
        const TextFieldPtr text = addLabel(row, {face.x + 4, face.y + 2, face.width - 8, face.height - 10}, 20);
        GpuTextManager::setText(text, label);
    }
    return button;
}

}  // namespace

GildEntry::GildEntry(int heroId, UserData& userData) : _userData(userData), _heroId(heroId) {
    _display->setName("gild" + std::to_string(heroId));
    // drawPortrait swaps the background for a new one and removes the old, so one has to exist
    // before its first call.
    _background = _display->addChild(atlasImage("hero_entry_bg"));
    _background->setName("background");
    _background->setTouchable(false);

    _degildButton = addButton(*_display, "hero_entry_button", DEGILD_CENTRE, BUTTON_SCALE, _("Demote"), "demote");
    _boostButton = addButton(*_display, "hero_entry_button", BOOST_CENTRE, BUTTON_SCALE, _("Promote"), "promote");
    _maxButton = addButton(*_display, "max_button", MAX_CENTRE, 1, {}, "max");
    using GpuUIFunctionalityProvider::provideBasicButton;
    provideBasicButton(_degildButton, [this] { degildSignal.emit(_heroId); }, {.silent = true, .pressEffect = true});
    provideBasicButton(_boostButton, [this] { boostSignal.emit(_heroId); }, {.silent = true, .pressEffect = true});
    provideBasicButton(_maxButton, [this] { maxSignal.emit(_heroId); }, {.silent = true, .pressEffect = true});

    _heroName = addRowText(*_display, {116, 26, 176, 32}, 20, GpuTextManager::TEXT_COLOR_REGULAR);
    _heroName->setName("name");
    _epicLevelAndBonus = addRowText(*_display, {116, 62, 176, 40}, 16);
    _epicLevelAndBonus->setName("gilds");

    drawPortrait();
    // Settled once, here. updateHero leaves both this flag and the name as they are.
    _isLocked = _heroId > _userData.getHighestHeroSeen();
    GpuTextManager::setText(_heroName, _isLocked ? _("LOCKED") : hero().name());
    if (_isLocked)
        for (const ImagePtr& button : {_degildButton, _boostButton, _maxButton})
            button->setColor(DISABLED);
    updateGildLine();
    updateDegildColor();
    updateBoostColor();
}

Hero& GildEntry::hero() const {
    return _userData.heroCollection->getById(_heroId);
}

// Picks the golden or the plain art by whether the hero has gilds, and replaces both images. The
// background goes to index 0, under everything else in the row.
void GildEntry::drawPortrait() {
    const Hero& hero = this->hero();
    _goldenImage = hero.epicLevel > 0;
    const ImagePtr background = atlasImage(_goldenImage ? "hero_entry_gold_bg" : "hero_entry_bg");
    background->setName("background");
    background->setTouchable(false);
    _display->addChildAt(background, 0);
    _background->removeFromParent();
    _background = background;

    const std::string name = Asset(hero.assetId()).fileName() + (_goldenImage ? "_gold" : "");
    const ImagePtr avatar = centredImage(name, PORTRAIT_CENTRE, HEROES_ATLAS);
    avatar->setName("portrait");
    avatar->setTouchable(false);
    // A new portrait takes the index of the old one, so it keeps its depth; the first goes right
    // above the background.
    if (_avatar) {
        _display->addChildAt(avatar, _display->childIndex(_avatar));
        _avatar->removeFromParent();
    } else {
        _display->addChildAt(avatar, 1);
    }
    _avatar = avatar;
}

// The bonus is a factor, so 1 is taken off before it becomes a percentage: 1.5 shows as +50%.
std::string transcendentLine(const Hero& hero) {
    return _("%sx Transcendent (+%s%)", hero.epicLevel, roundedAmount(hero.getEpicBonus().addN(-1).multiplyN(100)));
}

// Without gilds the text is set to empty, which clears the line left from before the last one was
// given away.
void GildEntry::updateGildLine() {
    const Hero& hero = this->hero();
    GpuTextManager::setText(_epicLevelAndBonus, hero.epicLevel > 0 ? transcendentLine(hero) : std::string());
}

// Hides the row while it is scrolled out of view. With the content at -500, a row at 380 has its
// top at -120 and is hidden; one at 400 sits exactly on the limit of -100 and still shows.
void GildEntry::update(const Sprite& scrollContent) {
    const double top = scrollContent.y() + y();
    setVisible(top >= CULL_ABOVE && top <= screenHeight() + CULL_BELOW_MARGIN);
}

void GildEntry::updateHero() {
    drawPortrait();
    updateGildLine();
    updateDegildColor();
    updateBoostColor();
}

namespace {

/// Plain and pressable, or grey and passed over by a press, which its check would only refuse.
void offer(Image& button, bool isOffered) {
    // Colour and touch change together, so a button's look tells whether it can be pressed.
    button.setColor(isOffered ? GildEntry::ENABLED : GildEntry::DISABLED);
    button.setTouchable(isOffered);
}

}  // namespace

void GildEntry::updateDegildColor() {
    offer(*_degildButton, hero().epicLevel > 0 && _userData.heroSouls.gteN(UserData::RANDOM_GILD_MOVE_COST));
}

// The total less the hero's own gilds is what other heroes can give, so promoting needs at least
// one gild elsewhere, the price, and a hero already seen. Max needs two gilds elsewhere and twice
// the price, as with less it could do no more than a single promotion. With 5 in total and 4 on
// this hero, Promote may be offered but Max is not.
void GildEntry::updateBoostColor() {
    const Hero& hero = this->hero();
    const int total = _userData.heroCollection->getTotalEpicLevels();
    const bool mayPromote = _userData.heroSouls.gteN(UserData::CHOSEN_GILD_MOVE_COST) &&
                            _heroId <= _userData.getHighestHeroSeen() && hero.epicLevel < total;
    offer(*_boostButton, mayPromote);
    offer(*_maxButton,
          mayPromote && _userData.heroSouls.gteN(2 * UserData::CHOSEN_GILD_MOVE_COST) && total - hero.epicLevel >= 2);
}

void GildEntry::dispose() {
    // Listeners are dropped before the base class cleans up, so a disposed row reports no more
    // presses.
    degildSignal.clear();
    boostSignal.clear();
    maxSignal.clear();
    GpuUIObject::dispose();
}

}  // namespace ostrevan
