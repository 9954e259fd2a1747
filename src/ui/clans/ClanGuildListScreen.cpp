/*
 * Gives the guild's list screens a common base: the guild info taken at construction, the header
 * with its column titles, the list's area and the way back to the main screen. A derived screen
 * sets the head count flag after a change, and dispose() passes that on to the main screen.
 */
#include "ui/clans/ClanGuildListScreen.h"

#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "ui/clans/ClanMainScreen.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"

namespace ostrevan {

ClanGuildListScreen::ClanGuildListScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()), _request(host, _display) {}

ClanListArea ClanGuildListScreen::listArea() {
    constexpr double TOP = 250;
    constexpr double FOOT_MARGIN = 15;
    // The list ends 15 above the foot: on a screen 1000 high it is 735 tall and runs from 250 to
    // 985.
    return {.y = TOP, .width = 620, .height = screenHeight() - TOP - FOOT_MARGIN};
}

void ClanGuildListScreen::addTitles(std::string_view header, double y, double nameX, double zoneX, double columnWidth) {
    _header = _clanScreen.getHeader(header);
    _display->addChild(_header->display());
    // N_ marks the titles for translation and _() looks them up inside the loop.
    for (const auto& [title, x] : {std::pair{N_("Member"), nameX}, std::pair{N_("Highest Zone"), zoneX}}) {
        const GpuVectorTextPtr text = _display->addChild(clanText(24, static_cast<int>(columnWidth), 50));
        GpuTextManager::setText(text, _(title));
        text->autoSizeFont();  // a long translation keeps to its column's height
        text->setX(x);
        text->setY(y);
    }
}

void ClanGuildListScreen::backToMainScreen(bool withSpinner) {
    _request.reloadGuildInfo([this](const GuildInfoPtr& info) {
        if (!info->guild) {
            // Out of the guild meanwhile: there is no main screen to go back to.
            _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
            return _clanScreen.close();
        }
        _clanScreen.showMainScreen();
        onCloseClick();
    });
    // Without the spinner, the request is marked done as soon as the reload has been started, not
    // when its answer comes.
    if (!withSpinner) _request.markDone();
}

void ClanGuildListScreen::dispose() {
    _request.dispose();
    // The cast gives null if there is no main screen under that name, and the update is then
    // skipped.
    if (_doUpdateMainScreenDisbandButton)
        if (auto* main = dynamic_cast<ClanMainScreen*>(_clanScreen.getSubscreen("clanMainScreen")))
            main->updateDisbandButton();
    // Cleared so that a second dispose() does not update the button again.
    _doUpdateMainScreenDisbandButton = false;
    _entryListeners.clear();
    if (_list) _list->dispose();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
