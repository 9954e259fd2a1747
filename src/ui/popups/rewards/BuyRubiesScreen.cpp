#include "ui/popups/rewards/BuyRubiesScreen.h"

#include "core/text/Translate.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"

namespace ostrevan {

BuyRubiesScreen::BuyRubiesScreen(SkarvinUIManager& uiManager) : _uiManager(uiManager) {
    setDisplay(Layout::create("BuyRubiesScreenDisplay"));
}

void BuyRubiesScreen::setup() {
    SkarvinAdsManager& ads = _uiManager.battleManager().adsManager();
    setText("title", _("Voskites"));
    setText("rubyCount", numberToText(_uiManager.userData().rubies));
    setText("earnButton.label", _("Free Voskites"));
    provideButton("earnButton", [&ads] { ads.promptRubyScreenAds(); });
    finishDialog(DIMMED);
    ads.preloadRubyScreenAds();
}

}  // namespace ostrevan
