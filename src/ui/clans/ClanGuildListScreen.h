#pragma once

#include "platform/runtime/Handles.h"
#include "ui/clans/ClanSubScreen.h"

#include <memory>

namespace ostrevan {

class ClanHeader;
struct ClanListArea;
class ClanScrollbarWrapper;

/// What the master's lists of the guild's players share: the guild info they were built from, the titled list, the
/// way back to a fresh main screen, and the main screen's disband button brought up to date when they close after a
/// change.
class ClanGuildListScreen : public ClanSubScreen {
public:
    void dispose() override;

protected:
    explicit ClanGuildListScreen(ClanScreen& host);

    /// The header, and the titles "Member" and "Highest Zone" over columns of `columnWidth` that start at `nameX` and
    /// `zoneX` of the screen.
    void addTitles(std::string_view header, double y, double nameX, double zoneX, double columnWidth);
    /// The list under the titles, down to a small margin above the screen's foot, at every screen height.
    static ClanListArea listArea();
    /// Reloads the guild info, then puts up a fresh main screen and closes this one.
    void backToMainScreen(bool withSpinner = true);

    GuildInfoPtr _guildInfo;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::shared_ptr<ClanHeader> _header;
    Connections _entryListeners;
    /// Set by a change that alters the guild's head count.
    bool _doUpdateMainScreenDisbandButton = false;
    ClanRequest _request;
};

}  // namespace ostrevan
