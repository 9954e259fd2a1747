#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"
#include "ui/popups/GpuPopup.h"

#include <memory>
#include <vector>

namespace ostrevan {

class GildEntry;
class ScrollList;
class SkarvinUIManager;
class SoulCount;
class UserData;

/// The whole screen on which gilds are moved for souls: Demote sends one of a hero's gilds to a random other hero,
/// Promote pulls one from a random other gilded hero, and Max pulls as many as the souls allow, after one question.
/// Every hero but the first has a row; the rows come a moment after the screen.
class GildScreen : public GpuPopup {
public:
    static constexpr double HEADER_ZONE = 190;

    GildScreen(UserData& userData, SkarvinUIManager& uiManager);
    ~GildScreen() override;

    void dispose() override;
    const std::vector<std::unique_ptr<GildEntry>>& entries() const { return _heroEntries; }

private:
    void buildRows();
    void update();
    GildEntry* entryOf(int heroId) const;
    /// Full redraws of the rows whose gilds changed, colours for the others.
    void refreshRows(std::initializer_list<int> changed);
    void onDegild(int heroId);
    void onBoost(int heroId);
    void onMax(int heroId);
    bool canPromote(int heroId, double soulsNeeded) const;

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    ImagePtr _bg;
    TextFieldPtr _degildDescription;
    TextFieldPtr _boostDescription;
    TextFieldPtr _purchasedGildText;
    std::unique_ptr<SoulCount> _soulCount;
    std::vector<std::unique_ptr<GildEntry>> _heroEntries;
    std::unique_ptr<ScrollList> _list;
    bool _isDisposed = false;
    /// Answers to questions that outlive the screen find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Connections _rowConnections;
    ScheduledCall _buildRows;
    ScheduledCall _updateDC;  // last, so that it is cancelled first
};

}  // namespace ostrevan
