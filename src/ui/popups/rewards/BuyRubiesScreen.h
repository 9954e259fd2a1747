#pragma once

#include "ui/popups/Popup.h"

namespace ostrevan {

class SkarvinUIManager;

/// Opens when the player lacks premium currency: shows the balance, as it is each second, and offers a video for more.
class BuyRubiesScreen : public Popup {
public:
    explicit BuyRubiesScreen(SkarvinUIManager& uiManager);

private:
    void setup() override;
    void updateRubyCount();

    SkarvinUIManager& _uiManager;
};

}  // namespace ostrevan
