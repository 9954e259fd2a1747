/*
 * Reads the balance from the record at setup and then on a one-second repeat, so the figure can
 * trail a payment by up to a second. The free offer is left to the ads manager, which is told to
 * preload as soon as the dialog is finished.
 */
#include "ui/popups/rewards/BuyRubiesScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "models/UserData.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"

namespace ostrevan {

BuyRubiesScreen::BuyRubiesScreen(SkarvinUIManager& uiManager) : _uiManager(uiManager) {
    setDisplay(Layout::create("BuyRubiesScreenDisplay"));
}

void BuyRubiesScreen::setup() {
    SkarvinAdsManager& ads = _uiManager.battleManager().adsManager();
    setText("title", _("Voskites"));
    updateRubyCount();
    // A video, a quest or a code may pay while the popup is open.
    _connections += _uiManager.juggler().repeatCall([this] { updateRubyCount(); }, 1);
    setText("earnButton.label", _("Free Voskites"));
    // The handler keeps a reference to the ads manager, which must therefore outlive this button.
    provideButton("earnButton", [&ads] { ads.promptRubyScreenAds(); });
    finishDialog(DIMMED);
    ads.preloadRubyScreenAds();
}

void BuyRubiesScreen::updateRubyCount() {
    setText("rubyCount", shortenNumber(_uiManager.userData().rubies));
}

}  // namespace ostrevan
