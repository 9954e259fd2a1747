#pragma once

#include "ui/panels/ListPanel.h"

namespace ostrevan {

class ActionBarUI;

/// The skills tab: the action bar, refreshed once a second while it shows.
class SkillPanel : public ListPanel {
public:
    explicit SkillPanel(BattleUI& battleUI);
    ~SkillPanel() override;

    /// Null until the panel is built, which happens once, when the assets are in.
    ActionBarUI* actionBar() const { return _actionBarUI.get(); }
    /// A digit key: uses the skill in that position of the bar (1 to 9) if the rules allow it now, whether or not the
    /// tab is open. It does nothing while a text field has the keys, or before the panel is built.
    void useSkillInPosition(int position);

private:
    void buildContent() override;
    void disposeContent() override;
    void refresh() override;
    void onOpened() override;

    std::shared_ptr<ActionBarUI> _actionBarUI;
};

}  // namespace ostrevan
