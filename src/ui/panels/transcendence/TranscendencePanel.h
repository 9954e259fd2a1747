#pragma once

#include "ui/panels/ListPanel.h"
#include "ui/panels/transcendence/OutsiderEntry.h"
#include "ui/widgets/RowList.h"

namespace ostrevan {

/// The transcendence tab: the figures of transcension in a header, the outsiders to feed with ancient souls, and
/// the button that asks for a transcension. It is built at every opening. The tab bar does not offer it.
class TranscendencePanel : public ListPanel {
public:
    static constexpr double HEADER_ZONE = 65;
    static constexpr int UNLOCK_ZONE = 300;

    explicit TranscendencePanel(BattleUI& battleUI);

    bool isLocked() const { return _isLocked; }

private:
    void buildContent() override;
    void disposeContent() override;
    void refresh() override;
    void onOpened() override;
    void onClosed() override;

    void addHeader();
    void updateHeaderTexts();
    void showTranscendencePowerTooltip();
    void showAncientSoulsTooltip();
    void onLevelOutsider(OutsiderEntry& entry);
    void onTranscendClick();

    RowList<OutsiderEntry> _outsiderEntries;
    ToggleQuantityButton* _toggle = nullptr;
    SpritePtr _leftColumn;
    SpritePtr _rightColumn;
    std::array<TextFieldPtr, 3> _leftTexts;
    std::array<TextFieldPtr, 3> _rightTexts;
    TextFieldPtr _lockMessage;
    bool _isLocked = false;
};

}  // namespace ostrevan
