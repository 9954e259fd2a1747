#pragma once

#include "ui/popups/Popup.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// Every hero but the first with its gilds, four to a row. A tap on a gilded hero offers to move one of its gilds
/// to a random other hero for 2 souls, and the chest popup reveals where it went. The list keeps the counts of the
/// moment it opened; what the taps do follows the record.
class ExaltedInfoScreen : public Popup {
public:
    ExaltedInfoScreen(UserData& userData, SkarvinUIManager& uiManager);

    void dispose() override;
    /// Builds the entries again.
    void onNewHeroes();

private:
    struct Entry {
        ClipPtr display;
        int heroId;
    };

    void setup() override;
    void onCloseClick() override;
    void onHover(const Entry& entry);
    void onTap(int heroId);
    void onReroll();
    bool hasGilds(int heroId) const;

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    std::vector<Entry> _entries;
    std::optional<int> _rerollingHero;
    /// Answers to the question that outlive the list find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Connections _entryConnections;
};

}  // namespace ostrevan
