#pragma once

#include "models/mercenaries/Quests.h"
#include "platform/runtime/Signal.h"
#include "ui/widgets/LabelledButtons.h"
#include "ui/widgets/ListRow.h"

#include <memory>
#include <string_view>

namespace ostrevan {

class Mercenary;
class SkarvinUIManager;
class UserData;

/// One mercenary in the mercenaries panel: who they are, how their quest goes, and the buttons that send them out,
/// collect what they bring, revive or bury them, or let them go.
///
/// Rows never call their panel. A handler that changes the roster raises a signal and then does nothing more, since
/// the panel may dispose the row at once.
class MercenaryEntry : public ListRow {
public:
    MercenaryEntry(std::shared_ptr<Mercenary> mercenary, UserData& userData, SkarvinUIManager& uiManager);

    Mercenary& mercenary() const { return *_mercenary; }
    const std::shared_ptr<Mercenary>& mercenaryPtr() const { return _mercenary; }

    /// Takes the look of the mercenary's state.
    void checkButton();
    /// A mercenary's first row introduces them, once.
    void checkCreationQuip();
    /// The panel's refresh, with the holder of the rows.
    void update(const Sprite& entryHolder);

    void showStartQuip();
    void showCreationQuip();
    void showReviveQuip();
    void showCompleteQuip();
    /// Says the line in a bubble above the panel for a few seconds, in place of any quip still showing. The bubble
    /// names the speaker and its tail leans towards the row.
    void showQuip(std::string_view text);
    /// The bubble's name on the battle's effects.
    static constexpr std::string_view QUIP_NAME = "mercenaryQuip";

    /// A burial was confirmed: the panel pays for it and removes the row.
    Signal<MercenaryEntry&> burySignal;
    /// The roster changed under the row: the panel builds every row anew.
    Signal<MercenaryEntry&> updatePanelSignal;

    void dispose() override;
    /// Expires when the row is disposed: an answer that comes later must leave it alone.
    std::weak_ptr<int> lifeToken() const { return _alive; }

private:
    enum class Look { Idle, OnQuest, Done, Dead };

    void addProgressBar();
    void addButtons();
    void addTexts();
    void updateMercenaryUI();
    void setLook(Look look);
    void showProgress();
    void showDeathPoint();
    void updateRewardIcon();
    void setProgress(double percent, double secondsLeft);

    void onQuestCollectTap();
    void collect(Point at);
    void onDismissTap();
    void onBuryTap();
    void onReviveTap();
    void reviveWithRubies(Point at);
    void reviveWithLife(Point at);
    void afterRevive();
    void showMercTooltip();
    void showMessage(std::string text, Point at, std::uint32_t color = 0, double seconds = 0);
    Point tapPoint(const NodePtr& tapped) const;

    std::shared_ptr<Mercenary> _mercenary;
    UserData& _userData;
    SkarvinUIManager& _uiManager;

    ImagePtr _avatar;
    ImagePtr _avatarSkull;
    TextFieldPtr _mercName;
    TextFieldPtr _level;
    TextFieldPtr _rarity;
    TextFieldPtr _stats;
    ImagePtr _progressBG;
    ImagePtr _progressBar;
    TextFieldPtr _timerLabel;
    TextFieldPtr _topLabel;
    TextFieldPtr _bottomLabel;
    ImagePtr _reviveIcon;
    ImagePtr _buryIcon;
    ImagePtr _rewardIcon;
    ImagePtr _dismissButton;
    std::unique_ptr<ShortButton> _questCollectButton;
    RewardType _currentRewardType = RewardType::None;
    bool _hasRewardIcon = false;
    Look _look = Look::Idle;
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace ostrevan
