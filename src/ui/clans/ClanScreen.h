#pragma once

#include "core/text/Translate.h"
#include "gamelib/clans/GuildManager.h"
#include "platform/runtime/Handles.h"
#include "ui/popups/GpuPopup.h"
#include "ui/popups/OpenPopups.h"
#include "ui/widgets/LabelledButtons.h"
#include "ui/widgets/LoadIcon.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ostrevan {

class BattleUI;
class ClanFoundScreen;
class ClanHeader;
class GpuUI;
class SkarvinUIManager;
class UserData;

/// The one window of the clans: it loads the guild info (or takes a fresh cached one), opens the screen that fits
/// the player's membership, and hosts every clan screen under its fixed uid, the newest on top.
///
/// It also holds what the screens share: how a reply, a refusal and a failure are shown, so that every screen words
/// them alike, and the factories of their headers and buttons.
class ClanScreen : public GpuPopup {
public:
    /// The texts that every screen shows for the same outcome.
    static constexpr const char* UNEXPECTED_ERROR = N_("Unexpected Error");
    static constexpr const char* TIMED_OUT = N_("Server timed out, try again later");
    static constexpr const char* CONNECTION_ERROR = N_("Connection Error");
    /// How long the spinner waits before it shows.
    static constexpr double LOAD_ICON_DELAY_MS = 3000;

    ClanScreen(GpuUI& gpuUI, SkarvinUIManager& uiManager);
    ~ClanScreen() override;

    /// The opening: reuses a fresh guild info or asks for one, then routes.
    void init();

    GpuUI& gpuUI() const { return _gpuUI; }
    SkarvinUIManager& uiManager() const { return _uiManager; }
    GuildManager& guildManager() const;
    UserData& userData() const;
    BattleUI& battleUI() const;
    /// The guild info that routed the popup; null after a failed load. Reloads by the screens leave it alone.
    const GuildInfoPtr& routingInfo() const { return _guildInfo; }

    // The screens. Opening one whose uid is open replaces it.

    void showNameScreen();
    void showMainSelectionScreen();
    void showFindScreen();
    /// With the accepted answer of a search. Null when the popup has closed.
    std::shared_ptr<ClanFoundScreen> showFoundScreen(GuildInfoPtr reply);
    void showCreateScreen();
    void showRequestScreen();
    void showMainScreen();
    void showOptionsScreen();
    void showAssignMasterScreen();
    void showMembersScreen();
    void showManageRequestScreen();
    void showMessageBoardScreen();
    void showRaidScreen();
    void showCollectRubyScreen();
    /// Today's damage by uid as the raid screen holds it; null gives an empty board.
    void showDamageScreen(std::shared_ptr<const Json> damages);
    void showHuntLog();
    void showMessageScreen(const std::string& message, std::function<void()> onClose = nullptr,
                           const std::string& description = "");
    void showRewardsScreen();
    /// Null when none is open under that uid.
    GpuPopup* getSubscreen(std::string_view uid) const { return _subScreens.find(uid); }
    void removeSubscreenByUid(std::string_view uid);

    /// Removes every screen, then the popup itself. A second call does nothing.
    void close();
    /// During a titan fight.
    void hide() { setVisible(false); }
    void show() { setVisible(true); }
    void dispose() override;

    // Shared reply and failure handling

    using GoodReply = std::function<void(const Json& reply)>;
    using GoodGuildInfo = std::function<void(const GuildInfoPtr& info)>;
    using Step = std::function<void()>;

    /// The body of a screen's own request: accepted goes to `good`; a refusal shows its reason, then `bad`; text that
    /// is no JSON object shows "Unexpected Error", then `error`, or without one closes the popup.
    void onLoadCompleteHandler(const std::string& body, const GoodReply& good = nullptr, const Step& bad = nullptr,
                               const Step& error = nullptr);
    /// A guild info that a screen reloaded. An accepted one goes to `good`; a refusal shows its reason, and the
    /// maintenance reason closes the popup; no reply at all shows "Unexpected Error", then `error` or the close.
    void onLoadCompleteHandler(const GuildInfoResult& result, const GoodGuildInfo& good = nullptr,
                               const Step& error = nullptr);
    /// A request that failed in transport, or a guild info that could not be loaded.
    void onLoadErrorHandler(const GuildInfoResult* failure = nullptr);
    /// Shows a message over the clan screens; one that comes while another shows is dropped. It reads markup.
    void showMessage(const std::string& text);
    /// A reason from the service for `showMessage`: translated when the catalogue knows it, and otherwise shown
    /// exactly as it came.
    static std::string reasonText(const std::string& reason);

    // Factories

    std::shared_ptr<LongButton> createLongButton(std::string_view label) const;
    std::shared_ptr<ShortButton> createShortButton(std::string_view label) const;
    /// Placed at the top in the middle. `font` is `GpuTextManager::SYSTEM_FONT` for a name that a player typed.
    std::shared_ptr<ClanHeader> getHeader(std::string_view title, std::string_view font = "") const;

private:
    void open(std::string uid, const GpuPopupPtr& screen);
    void removeSubscreen(GpuPopup& screen);
    void onCloseClicked(const GpuPopup& screen);
    void onGuildInfo(const GuildInfoResult& result);
    void route(const GuildInfoPtr& info);
    void checkRank(const GuildInfo& info);

    GpuUI& _gpuUI;
    SkarvinUIManager& _uiManager;
    GuildInfoPtr _guildInfo;
    int _updatePlayerRetryCount = 0;
    bool _isClosed = false;
    OpenPopups<GpuPopup> _subScreens{[this](GpuPopup& screen) { removeSubscreen(screen); }};
    std::map<std::string, Connection, std::less<>> _closeClickListeners;
    std::unique_ptr<LoadIcon> _loadIcon;
    ScheduledCall _opening;  // last, so that it is cancelled first
};

}  // namespace ostrevan
