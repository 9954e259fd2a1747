#pragma once

#include "ui/popups/Popup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// Reveals gilds that the record already holds: one closed chest for each hero, tapped open one at a time. It can
/// close at any moment; closing early loses nothing but the reveal.
class UnpackExaltedScreen : public Popup {
public:
    UnpackExaltedScreen(UserData& userData, SkarvinUIManager& uiManager, std::vector<int> heroIds,
                        std::optional<std::string> message = std::nullopt, bool zoneReward = false,
                        int gildsRestored = 0);

    void dispose() override;

    /// Chests opened so far, reveals included.
    int opened() const { return _opened; }

private:
    void setup() override;
    void onCloseClick() override;
    void openChest(int index);
    void onAllOpened();
    void onOpenAll();
    void onGetMore();
    void updateRubyCount();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    std::vector<int> _heroes;
    std::optional<std::string> _message;
    bool _zoneReward;
    int _gildsRestored;
    std::vector<NodePtr> _heroImages;
    int _opened = 0;
    int _tapped = 0;
    bool _isClosed = false;
    /// The answer to Get More may come after the popup has gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    /// The bursts, the reveals and the refresh: all of them end with the popup.
    Connections _pending;
};

}  // namespace ostrevan
