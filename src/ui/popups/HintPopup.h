#pragma once

#include "ui/popups/Popup.h"

#include <string>

namespace ostrevan {

class SkarvinUIManager;

/// A hint with a switch that stops it for good, and perhaps a link to the advanced help.
class HintPopup : public Popup {
public:
    /// `variableName` is the persistent flag that lets this hint show.
    HintPopup(SkarvinUIManager& uiManager, std::string variableName, std::string message, bool linkButton);

private:
    void setup() override;
    bool isHintOn() const;
    void setHintOn(bool isOn);
    void showLink();
    void onLinkClick();

    SkarvinUIManager& _uiManager;
    std::string _variableName;
    std::string _message;
    bool _linkButton;
};

}  // namespace ostrevan
