#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {

class Hero;
class UserData;

/// "3x Transcendent (+150%)": a gilded hero's gilds and the damage that they add.
std::string transcendentLine(const Hero& hero);

/// One hero of the gild screen: its gilds, and the Demote, Promote and Max buttons. The buttons only report; the
/// screen checks and acts. A button greyed because the screen's check would refuse it takes no press.
class GildEntry : public GpuUIObject {
public:
    static constexpr std::uint32_t ENABLED = 0xFFFFFF;
    static constexpr std::uint32_t DISABLED = 0x666666;

    GildEntry(int heroId, UserData& userData);

    int heroId() const { return _heroId; }
    Hero& hero() const;
    /// Hides the row while it is scrolled out of the band around the list.
    void update(const Sprite& scrollContent);
    /// After the hero's gilds changed: background, portrait, gild line and colours.
    void updateHero();
    void updateDegildColor();
    void updateBoostColor();
    void dispose() override;

    Signal<int> degildSignal;
    Signal<int> boostSignal;
    Signal<int> maxSignal;

private:
    void drawPortrait();
    void updateGildLine();

    UserData& _userData;
    int _heroId;  // not the hero: a reset replaces the collection
    ImagePtr _background;
    ImagePtr _avatar;
    bool _goldenImage = false;
    TextFieldPtr _heroName;
    TextFieldPtr _epicLevelAndBonus;
    ImagePtr _degildButton;
    ImagePtr _boostButton;
    ImagePtr _maxButton;
    bool _isLocked = false;
};

}  // namespace ostrevan
