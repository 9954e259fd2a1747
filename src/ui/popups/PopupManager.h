#pragma once

#include "gamelib/Dialogs.h"
#include "ui/popups/OpenPopups.h"
#include "ui/popups/Popup.h"

#include <string>
#include <string_view>

namespace ostrevan {

class MercenaryEntry;
class SkarvinUIManager;
class UserData;

/// The host of the classic popups, and the one place where they are opened.
///
/// It holds one popup for each uid and has no queue: a popup whose uid is taken is disposed unseen. While any is
/// open the GPU HUD takes no touches.
class PopupManager : public UIObject, public Dialogs {
public:
    /// What becomes of the open tab panel while a popup shows.
    enum class Panel { Hidden, Kept };

    explicit PopupManager(SkarvinUIManager& uiManager);

    // Hosting

    /// Shows the popup under its `uid`, above the others, unless that uid is taken.
    void add(const PopupPtr& popup, Panel panel = Panel::Hidden);
    /// The same, giving the popup its uid.
    void open(std::string uid, const PopupPtr& popup, Panel panel = Panel::Hidden);
    void remove(Popup& popup);
    void clear() override;
    /// Null when none is open under that uid.
    Popup* getPopup(std::string_view uid) const { return _currentPopups.find(uid); }
    bool hasPopups() const { return !_currentPopups.empty(); }
    void setVisibleByUid(std::string_view uid, bool visible);
    /// Hands the key to every open popup. True when there was one.
    bool handleBackButton() { return _currentPopups.handleBackButton(); }
    /// Hands the key to the popups that lie over the node: those opened after the one that holds it, or all when
    /// none does. True when there was one.
    bool handleBackButtonAbove(const Node& node);

    /// These two lock and unlock the HUD.
    Signal<Panel> popupOpened;
    Signal<> lastPopupClosed;

    // Messages and questions

    void showMessage(const std::string& message, Callback onOkay = {}, const std::string& okayLabel = {},
                     bool unCloseable = false) override;
    void showConfirmation(const std::string& message, Callback onYes = {}, Callback onNo = {},
                          const std::string& font = {}) override;
    void showSpendRuby(double cost, const std::string& itemName, Callback onYes = {});
    /// A confirmation with a third answer.
    void showTripleOption(const std::string& message, Callback onYes = {}, const std::string& extraText = {},
                          Callback extraFunction = {}, Callback onNo = {}, const std::string& font = {});
    void showWelcomeScreen(const std::string& message);
    static constexpr const char* ANCIENT_CHOICE_UID = "ancientChoice";
    /// The summoning of a new card, with the tab panel hidden.
    void showAncientChoice();
    bool isMessageOpen() const override;

    // Rewards and notifications (PopupManagerRewards.cpp)

    void showAdsPrompt(AdOffer offer) override;
    void showFakeAds(int reward, Callback onClaim);
    void showBuyRubies();
    /// For a price that the player cannot pay.
    void showQuickBuy(double /*cost*/) { showBuyRubies(); }
    void showRedeemScreen();
    void showUnpackExalted(const std::vector<int>& heroIds) override;
    void showNotificationTogglePopup();

    // Equipment and mercenaries (PopupManagerEquipment.cpp)

    /// The chest reveal, under "unpackItems".
    void showUnpackItems(const std::vector<std::shared_ptr<Item>>& items, const std::string& message = {}) override;
    /// The quest choice for the row's idle mercenary, under "questChoice".
    void showQuestChoice(MercenaryEntry& row);

    // Hints and help (PopupManagerHints.cpp)

    /// Only while the persistent flag of that name is set.
    void showHintPopup(const std::string& flagName, const std::string& message, bool withHelpLink = false);
    void showBossFailHint() override;
    void showAscensionHint() override;
    void showGildedHeroHelp() override;
    void showLevel100Hint() override;
    void showPrimalBossHint() override;
    void showAdvancedHelp();

    // General screens (PopupManagerScreens.cpp)

    void showOptions();
    void showStats();
    /// `title` may be empty. Marks this version's notes as read.
    void showNewsScreen(const std::string& title, const std::string& text);
    void showLanguageScreen();

    // Heroes, gilds and resets (PopupManagerProgress.cpp)

    void showHeroInfo(int heroId);
    void showAscensionScreen();
    /// No control opens it: the transcendence tab that asks for it is not offered.
    void showTranscensionScreen();
    /// The gild of a zone gift; `gildsRestored` bought gilds came back with it.
    void showUnpackZoneExalted(bool zoneReward, int gildsRestored, const std::vector<int>& heroIds,
                               const std::string& message) override;
    void showUnpackExalted(const std::vector<int>& heroIds, const std::string& message);
    /// The list of gilds to demote one at random; no control opens it.
    void showExaltedInfo();

private:
    UserData& userData() const;
    /// Whether a hint about a lost boss fight may come now; if so, `lastShown` becomes now.
    bool claimTimeOutHint(double& lastShown) const;

    SkarvinUIManager& _uiManager;
    OpenPopups<Popup> _currentPopups;
};

}  // namespace ostrevan
