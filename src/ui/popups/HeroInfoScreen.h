#pragma once

#include "framework/scroll/Scroller.h"
#include "platform/scene/motion/Juggler.h"
#include "ui/popups/Popup.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class Hero;
class SkarvinUIManager;
class Upgrade;
class UpgradeEntry;
class UserData;

/// One hero in full: portrait, texts, the damage jumps of its next late-game levels, and a row for each of its
/// upgrades, which are bought here one at a time. The ascension upgrade leads on to the ascension popup.
///
/// A reset of the record closes it: the hero it showed belongs to the world that has ended.
class HeroInfoScreen : public Popup {
public:
    HeroInfoScreen(UserData& userData, SkarvinUIManager& uiManager, int heroId);
    ~HeroInfoScreen() override;

    int heroId() const { return _heroId; }
    /// Re-tints the BUY buttons; once a second.
    void update();
    void dispose() override;

    /// "4x damage at level 200", and the same for the level after, from level 175 on; else empty.
    static std::string getDamageBonusText(const Hero& hero);

private:
    void setup() override;
    Hero& hero() const;
    void updateDps();
    void addEntries();
    void onUpgradeButtonClick(UpgradeEntry& entry, const Upgrade& upgrade);
    void onRecordReset();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    int _heroId;
    std::vector<std::unique_ptr<UpgradeEntry>> _upgradeEntries;
    Scroller _scroll;
    bool _isClosed = false;
    ScheduledCall _updateDC;  // last, so that it is cancelled first
};

}  // namespace ostrevan
