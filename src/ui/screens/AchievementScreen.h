#pragma once

#include "framework/scroll/Scroller.h"
#include "platform/runtime/Handles.h"
#include "ui/popups/GpuPopup.h"
#include "ui/screens/AchievementGroup.h"

#include <map>
#include <memory>
#include <string>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// The achievements, a row for each counter, where their Voskites are claimed. The rows show the record as it was
/// when the screen opened, and change only by a claim.
class AchievementScreen : public GpuPopup {
public:
    /// The list is built a moment later, so that the screen shows at once.
    AchievementScreen(UserData& userData, SkarvinUIManager& uiManager);

    SkarvinUIManager& uiManager() const { return _uiManager; }
    /// Where the Voskites of a claim fly to.
    const ImagePtr& rubyIcon() const { return _rubyIcon; }

    void updateCompletion();
    void updateRubies();
    void updateTotal();

    void dispose() override;

private:
    void buildContent();
    void cullRows();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    TextFieldPtr _header;
    TextFieldPtr _totalCount;
    ImagePtr _rubyIcon;
    TextFieldPtr _rubyCount;
    ImagePtr _bg;
    ImagePtr _scrollBg;
    SpritePtr _clipper;
    SpritePtr _scrollContent;
    Scroller _scroll;
    std::vector<std::unique_ptr<AchievementGroup>> _achievementGroups;  // in the order of their rows
    bool _disposed = false;
    ScheduledCall _build;
    ScheduledCall _updateDC;  // last, so it is cancelled first
};

}  // namespace ostrevan
