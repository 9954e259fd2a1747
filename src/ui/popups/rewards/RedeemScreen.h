#pragma once

#include "ui/popups/Popup.h"

namespace ostrevan {

class SkarvinUIManager;

/// Takes a promotion code, exactly as typed, and shows what `RedeemCodes` makes of it.
class RedeemScreen : public Popup {
public:
    explicit RedeemScreen(SkarvinUIManager& uiManager);

private:
    void setup() override;
    void onYes() const;

    SkarvinUIManager& _uiManager;
};

}  // namespace ostrevan
