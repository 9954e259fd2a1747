#pragma once

#include "framework/ui/UIScreen.h"

namespace ostrevan {

/// The start screen. It shows the version while the assets load, and has no working control.
class MainMenu : public UIScreen {
public:
    MainMenu() : UIScreen(std::make_shared<Clip>()) {}

private:
    void onShow() override;
    void onHide() override;
    void setContent(const ClipPtr& content) override;
};

}  // namespace ostrevan
