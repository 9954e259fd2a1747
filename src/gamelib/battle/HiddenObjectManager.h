#pragma once

#include "platform/scene/Image.h"

#include <functional>

namespace ostrevan {

class BattleManager;
class UserData;

/// Once in a long while hides a small treasure over the battle. It stays until it is tapped, and then pays ten
/// kills' worth of gold and now and then premium currency.
class HiddenObjectManager {
public:
    static constexpr double RUBY_CLICKABLES_PER_ASCENSION_CAP = 25;

    HiddenObjectManager(UserData& user, BattleManager& battle) : _user(user), _battle(battle) {}
    ~HiddenObjectManager();

    /// Every step of the battle is one chance for it to appear.
    void update();
    /// A treasure on screen stays through zone changes.
    void onNewZone() {}
    /// Null while there is none.
    const ImagePtr& hider() const { return _hider; }

    /// The festive kind, which no season brings yet: fifty taps on it start a random skill.
    void showSeasonalFloater();

private:
    void showHider(std::function<void()> onTap);
    void removeHider();
    void onHiderClick();
    void payRubies(Point position);
    void startRandomSkill();

    UserData& _user;
    BattleManager& _battle;
    ImagePtr _hider;
    int _floaterTaps = 0;
};

}  // namespace ostrevan
