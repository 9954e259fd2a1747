#pragma once

#include "gamelib/clans/GuildManager.h"
#include "platform/runtime/Handles.h"
#include "ui/popups/GpuPopup.h"
#include "ui/widgets/LoadIcon.h"

#include <functional>
#include <memory>
#include <string>

namespace ostrevan {

class ClanScreen;

/// A screen's requests to the clan service: one at a time, each marked by the screen's spinner, each answer handed
/// to the host's shared handling. Replies that come after the screen has gone reach nobody, and a guild info that a
/// screen asked for is forgotten with it.
class ClanRequest {
public:
    ClanRequest(ClanScreen& host, SpritePtr holder);
    ~ClanRequest();
    ClanRequest(const ClanRequest&) = delete;
    ClanRequest& operator=(const ClanRequest&) = delete;

    /// A request is out: the screen's request buttons do nothing meanwhile.
    bool loading() const { return _loadIcon.loading(); }
    /// For a request that a part of the screen sends itself.
    void markLoading() { _loadIcon.start(); }
    void markDone() { _loadIcon.stop(); }

    /// Posts the service with the player's identity under `fields`. `good` gets an accepted reply.
    void post(std::string_view service, FormFields fields, std::function<void(const Json&)> good,
              std::function<void()> bad = nullptr, std::function<void()> error = nullptr);
    /// The same without the identity, for the master's requests that name their own.
    void postAs(std::string_view service, FormFields fields, std::function<void(const Json&)> good,
                std::function<void()> bad = nullptr, std::function<void()> error = nullptr);
    /// For a screen that reads the reply itself and words its own failures: `reply` gets the body, `failed` a
    /// transport failure. The fields go as they are. Without the spinner the request does not count as loading.
    void send(std::string_view service, FormFields fields, std::function<void(const std::string& body)> reply,
              std::function<void()> failed, bool withSpinner = true);
    /// How a guild info that came back without a reply is shown.
    enum class Lost {
        /// By the shared failure handling: a time-out keeps the screen.
        AsFailure,
        /// As "Unexpected Error", which closes the popup.
        AsUnexpected
    };
    /// Asks the client for the guild info again; `good` gets the new one if the service gave it.
    void reloadGuildInfo(std::function<void(const GuildInfoPtr&)> good, Lost lost = Lost::AsFailure);

    /// The refresh button's reload, which goes out only when the last successful load or refresh is more than ten
    /// seconds old. It stamps the time at once, so a failed refresh counts too. False when it sent nothing.
    bool refreshGuildInfo(std::function<void(const GuildInfoPtr&)> good);

    /// Drops the request in flight; the spinner goes with the screen's display.
    void dispose();

private:
    ClanScreen& _host;
    LoadIcon _loadIcon;
    DataLoader _loader;
    bool _isAskingGuildInfo = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// What the clan screens have in common: the host, the whole clan background at once, and the rest built a moment
/// later on the battle's clock, unless the screen has gone by then.
class ClanSubScreen : public GpuPopup {
public:
    void dispose() override;

protected:
    explicit ClanSubScreen(ClanScreen& host);
    /// Called once, 0.01 s after the screen was made.
    virtual void build() = 0;
    /// Makes the close button, which sends the close click and then the close request.
    void addCloseButton() { createDefaultCloseButton(); }

    ClanScreen& _clanScreen;
    ImagePtr _background;

private:
    ScheduledCall _building;
};

}  // namespace ostrevan
