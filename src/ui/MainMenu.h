#pragma once

#include "framework/ui/UIScreen.h"
#include "platform/runtime/Signal.h"

namespace ostrevan {

/// The start screen. It shows the version while the assets load, and has no working control. It comes up before
/// the saved language is applied, and then speaks that language too.
class MainMenu : public UIScreen {
public:
    MainMenu();

private:
    void onShow() override;
    void onHide() override;
    void setContent(const ClipPtr& content) override;
    void writeVersion();

    Connection _languageListener;
};

}  // namespace ostrevan
