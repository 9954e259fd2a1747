#pragma once

#include <optional>

#include "framework/gpu/GpuVectorText.h"
#include "gamelib/battle/TitanFight.h"
#include "platform/runtime/Handles.h"
#include "platform/scene/Image.h"
#include "ui/clans/ClanSubScreen.h"

#include <memory>
#include <string>

namespace ostrevan {

class ClanHeader;
class LongButton;
class RubyCount;

/// Today's titan raid: the titan's level, portrait and life left, the time left in the raid day, the player's damage
/// against titans and the reward that their share would bring. Its one action button starts a fight, buys a fight at
/// once, or collects the reward once the titan has fallen. A fight runs in the battle world with the clan popup
/// hidden, and its damage goes to the service when it ends.
///
/// It loads the titan portraits, which the hunt log takes from it.
class ClanRaidScreen : public ClanSubScreen {
public:
    /// A raid fetched this recently is shown again without a request, unless it was fetched on another UTC day.
    static constexpr double FRESH_RAID_MS = 600'000;

    enum class Action { Unset, Fight, Reward, Refresh, Nothing };

    explicit ClanRaidScreen(ClanScreen& host);
    void dispose() override;

    /// The battle's call when a fight is over; `success` is always true and says nothing.
    void onTitanFightEnd(bool success, const TitanFight& fight);
    Action action() const { return _curAction; }

private:
    void build() override;
    void onPortraitsLoaded();
    void loadRaid();
    void onRaid(const std::string& body);
    void buildContent();
    void loadDamageMap();
    void onDamageMap(const std::string& body);
    void setActionButton();
    void onAction();
    void collectReward();
    void buyFight();
    void startFight();
    void onDamageReported(const std::string& body);
    /// The HUD, the battle panel and the world as they were before the fight, and the player's idle state too.
    void leaveTitanMode();
    void refresh();
    void showDamageHelp();
    /// The cached guild info still holds the player and their guild; otherwise says so and closes the popup.
    bool checkGuildInfo();
    /// Fetched on another UTC day than today: its titan is not today's.
    bool isStale() const;
    /// The whole message is one text of the catalogue: "Connection Error." and its detail, if any.
    void showConnectionMessage(const char* message);
    int titanLevel() const;

    ClanRequest _request;
    std::shared_ptr<ClanHeader> _header;
    std::shared_ptr<RubyCount> _rubyCount;
    Connection _assetsLoaded;
    bool _isBuilt = false;

    ImagePtr _poster;
    ImagePtr _portrait;
    ImagePtr _huntLogButton;
    ImagePtr _damageButton;
    ImagePtr _helpButton;
    GpuVectorTextPtr _timeLeftText;
    GpuVectorTextPtr _levelText;
    GpuVectorTextPtr _lifeText;
    GpuVectorTextPtr _rewardText;
    GpuVectorTextPtr _damageText;
    GpuVectorTextPtr _nextFightText;
    std::shared_ptr<LongButton> _actionButton;
    std::shared_ptr<RubyCount> _costBadge;
    std::optional<Rect> _labelBox;  ///< where the action button's label stands without a cost beside it
    bool _isButtonActive = false;

    /// Today's damage by uid; null while it loads.
    std::shared_ptr<const Json> _titanPlayerTotalDamage;
    double _damageMapTime = 0;
    Action _curAction = Action::Unset;
    struct IdleTimes {
        double lastClickTime = 0;
        double lastClickTimeIgnoreIdle = 0;
    };
    IdleTimes _preTitanFightValues;
    Connection _fightEnd;
    bool _isShowingHelp = false;
    ScheduledCall _updateDC;  // last, so that it is cancelled first
};

}  // namespace ostrevan
