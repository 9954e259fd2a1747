/*
 * Handles a member leaving the guild and a master handing it over. The options screen offers one
 * button according to the player's role, which leads either to a confirmed leave request or to the
 * hand-over screen. There each row sends its own request and reports by signals, while the screen
 * keeps the single selection, the spinner and the messages. Both flows reload the guild info
 * before they move on, so that the next screen works from the new state.
 */
#include "ui/clans/ClanOptionsScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "models/UserData.h"
#include "platform/runtime/Log.h"
#include "platform/scene/text/Markup.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

using GpuUIFunctionalityProvider::provideBasicButton;
using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

// The list's height is the screen's less 260, so on a screen 960 high it runs from 160 to 860 and
// leaves 100 below for the button.
constexpr double LIST_TOP = 160;

}  // namespace

// ---- Options -------------------------------------------------------------------------------------------------------

ClanOptionsScreen::ClanOptionsScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()), _request(host, _display) {}

void ClanOptionsScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Guild Options"));
    _display->addChild(_header->display());
    // Without guild info the player counts as a plain member and the name stays empty, so the
    // button offers leaving.
    _isGuildMaster = _guildInfo && _guildInfo->isMaster(_clanScreen.userData().uniqueId);
    if (_guildInfo && _guildInfo->guild) _guildName = _guildInfo->guild->name;

    _optionButton = _clanScreen.createLongButton(_isGuildMaster ? _("Assign Guild Master") : _("Leave Guild"));
    addClanButton(
        *_display, *_optionButton, screenHeight() / 2, [this] { onOption(); }, "optionButton");
}

void ClanOptionsScreen::onOption() {
    if (_isGuildMaster) return _clanScreen.showAssignMasterScreen();
    if (_request.loading()) return;
    // Nothing is sent yet: the request starts in the popup's callback, once the player has agreed.
    _clanScreen.uiManager().popupManager().showConfirmation(_("You are about to leave your guild.\nare you sure?"),
                                                            [this] { leave(); });
}

// Both endings of the request meet in `afterLeave`, which reads the guild info again. An accepted
// leave first resets the guild manager, and passes true; any other ending passes false, and the
// reload then tells where the player really stands.
void ClanOptionsScreen::leave() {
    SkarvinFlurryManager::instance().leaveClan();
    _request.post(
        "leaveGuild.php", {{"guildName", _guildName}},
        [this](const Json&) {
            _clanScreen.guildManager().reset();
            afterLeave(true);
        },
        [this] { afterLeave(false); });
}

void ClanOptionsScreen::afterLeave(bool wasAccepted) {
    // An accepted leave moves on whatever the reload brings. After a refused one the screen stays
    // open if the reload still shows a guild, and moves on if it shows none, as when the player
    // has been out of the guild already.
    _request.reloadGuildInfo([this, wasAccepted](const GuildInfoPtr& info) {
        // A refused leave has shown its reason; the player moves on only if the guild is really gone.
        if (!wasAccepted && info->guild) return;
        _clanScreen.showMainSelectionScreen();
        // The main screen belongs to the guild that is gone, so it is removed as well as this one.
        _clanScreen.removeSubscreenByUid("clanMainScreen");
        onCloseClick();
    });
}

void ClanOptionsScreen::dispose() {
    // The request's callbacks use this screen, so it is stopped before the base class takes the
    // display down.
    _request.dispose();
    ClanSubScreen::dispose();
}

// ---- Hand-over entry -----------------------------------------------------------------------------------------------

ClanAssignMasterEntry::ClanAssignMasterEntry(std::string userName, std::string uId, std::string guildName,
                                             std::string guildMasterUid, std::string guildMasterPasswordHash)
    : _userName(std::move(userName)), _uId(std::move(uId)), _guildName(std::move(guildName)),
      _guildMasterUid(std::move(guildMasterUid)), _guildMasterPasswordHash(std::move(guildMasterPasswordHash)) {
    _display->setName("assignRow");
    _display->addChild(atlasImage("hero_entry_bg", {8, 0}));
    _box = _display->addChild(centredImage("white_frame", {70, 67}));
    _box->setName("assignBox");
    _box->setWidth(60);
    _box->setHeight(60);
    _checkMark = _display->addChild(centredImage("check_mark", {70, 67}));
    // The mark lies over the box at the same spot. Taking no touches, it lets a press on a checked
    // row through to the box.
    _checkMark->setTouchable(false);
    _checkMark->setVisible(false);
    const GpuVectorTextPtr name =
        _display->addChild(clanText(18, 500, 70, GpuTextManager::TEXT_COLOR_REGULAR, GpuTextManager::SYSTEM_FONT));
    name->setFilters(std::nullopt);
    name->setHAlign(HAlign::Left);
    name->field().setVAlign(VAlign::Center);
    // A nickname is the player's own text, so it is set literally and not read as markup. The font
    // is fitted after that, since the fit depends on the text.
    name->setLiteralText(_userName);
    name->setName("nickname");
    name->autoSizeFont();
    name->setX(115);
    name->setY(32);
    // A press does not check the row by itself. The screen hears the signal and sets the marks in
    // `select`, because it alone knows which row was chosen before.
    provideBasicButton(
        _box, [this] { buttonClicked.emit(); }, WITH_PRESS_EFFECT);
}

ClanAssignMasterEntry::~ClanAssignMasterEntry() {
    // The loader's callbacks hold this row's address, so a running load has to end with the row
    // even when `dispose` was not called first.
    _loader.dispose();
}

// Posts the hand-over with the row's own loader and turns its ending into an `Outcome` for
// `changedComplete`. An answer with `success` true gives success and an empty error; a refusal
// with the reason "x" gives success and the error "x"; a body that is no JSON object keeps the
// preset "unknown".
void ClanAssignMasterEntry::assignToGuildMaster() {
    // The master's request names the master in a field of its own, and carries no uid.
    _loader.load(
        GuildManager::url("changeGuildMaster.php"),
        [this] {
            const Json reply = parseJsonOrNull(_loader.data());
            Outcome outcome{.success = false, .error = "unknown"};
            if (reply.is_object()) {
                const std::string reason = asText(member(reply, "reason"));
                // An answer that is neither a success nor a refusal with a reason still ends the wait.
                outcome = {.success = true, .error = member(reply, "success") == true ? "" : reason};
            }
            changedComplete.emit(outcome);
        },
        [this](const std::string&) {
            // `DataLoader::state` is static and not this loader's own, so it is read right here,
            // inside the failure handler, to tell a timeout from other failures.
            changedComplete.emit(
                {.success = false, .error = DataLoader::state() == DataLoader::STATE_TIMED_OUT ? "timeout" : "server"});
        },
        {{"newGuildMasterUid", _uId},
         {"guildName", _guildName},
         {"currentGuildMasterUid", _guildMasterUid},
         {"passwordHash", _guildMasterPasswordHash}});
}

void ClanAssignMasterEntry::dispose() {
    _loader.dispose();
    GpuUIObject::dispose();
}

// ---- Hand-over screen ----------------------------------------------------------------------------------------------

ClanAssignMasterScreen::ClanAssignMasterScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()),
      _membersInGuild(host.guildManager().membersInGuild()), _request(host, _display) {}

void ClanAssignMasterScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Assign Guild Master"));
    _display->addChild(_header->display());

    _description = _display->addChild(clanText(20, 600, 70, 0xFFFFFF, GpuTextManager::SYSTEM_FONT));
    _description->setName("assignDescription");
    // Starts without a name; `select` fills it in.
    _description->setText(_("To: %s", ""));
    _description->setX((SCREEN_WIDTH - 600) / 2);
    _description->setY(85);

    _list = std::make_unique<ClanScrollbarWrapper>(
        _display, ClanListArea{.y = LIST_TOP, .width = 620, .height = screenHeight() - 260});
    // The rows need both the guild and its member map. If either is missing the list stays empty,
    // and `onAssign` then finds no selection to send.
    if (_guildInfo && _guildInfo->guild && _membersInGuild) {
        const GuildInfo::Guild& guild = *_guildInfo->guild;
        const std::string& passwordHash = _clanScreen.userData().getPasswordHash();
        for (const auto& [uid, member] : *_membersInGuild) {
            // The present master is no candidate for the hand-over.
            if (uid == guild.guildMasterUid) continue;
            auto entry = std::make_shared<ClanAssignMasterEntry>(member.nickname, uid, guild.name, guild.guildMasterUid,
                                                                 passwordHash);
            // Counted by the rows made so far and not by the place in the map, so the skipped
            // master leaves no gap: the third row made lies at twice the row height.
            entry->setY(static_cast<double>(_entries.size()) * ClanScrollbarWrapper::ROW_HEIGHT);
            // The reference stays good because `_entries` keeps the row alive, and `dispose` drops
            // these listeners before it drops the rows.
            _entryListeners += entry->buttonClicked.connect([this, &chosen = *entry] { select(chosen); });
            _entryListeners += entry->changedComplete.connect(
                [this](const ClanAssignMasterEntry::Outcome& outcome) { onChanged(outcome); });
            _list->addToScrollContent(entry->display());
            _entries.push_back(std::move(entry));
        }
    }
    _list->init();

    _assignButton = _clanScreen.createLongButton(_("Assign Guild Master"));
    addClanButton(
        *_display, *_assignButton, _list->scrollBgY() + _list->scrollBgHeight() + 50, [this] { onAssign(); },
        "assignButton");
}

// Keeps at most one row checked by clearing the old mark before it sets the new one. Pressing the
// chosen row again changes nothing, so a selection can be moved but not taken back.
void ClanAssignMasterScreen::select(ClanAssignMasterEntry& entry) {
    if (_currentSelection == &entry) return;
    if (_currentSelection) _currentSelection->unCheck();
    _currentSelection = &entry;
    entry.check();
    // This text is read as markup, unlike the name in the row, so the nickname's special signs are
    // escaped.
    _description->setText(_("To: %s", escapeMarkup(entry.name())));
}

void ClanAssignMasterScreen::onAssign() {
    if (_request.loading() || !_currentSelection) return;
    _currentSelection->assignToGuildMaster();
    // The entry sends the request; the screen's spinner stands for it.
    _request.markLoading();
}

// Sorts the endings into three. An answer from the service, a refusal included, shows its reason
// if it has one and returns to the main screen with fresh guild info. A timeout leaves this screen
// and its selection open for another try. An unreadable answer or a server error shows a message
// and closes the popup.
void ClanAssignMasterScreen::onChanged(const ClanAssignMasterEntry::Outcome& outcome) {
    // Comes first, because the way to the main screen starts the next request on the same
    // `_request`.
    _request.markDone();
    const auto toMainScreen = [this] {
        _request.reloadGuildInfo([this](const GuildInfoPtr&) {
            _clanScreen.showMainScreen();
            _clanScreen.removeSubscreenByUid("clanOptionsScreen");
        });
    };
    if (outcome.success) {
        if (!outcome.error.empty()) _clanScreen.showMessage(ClanScreen::reasonText(outcome.error));
        return toMainScreen();
    }
    if (outcome.error == "timeout") return _clanScreen.showMessage(_(ClanScreen::TIMED_OUT));
    _clanScreen.showMessage(outcome.error == "unknown" ? _(ClanScreen::UNEXPECTED_ERROR) : _("Server Error"));
    _clanScreen.close();
}

void ClanAssignMasterScreen::dispose() {
    // The listeners go before the rows, so no row can call back into a screen that is being taken
    // down. `_currentSelection` points into `_entries` without owning the row, and is therefore
    // cleared along with them.
    _entryListeners.clear();
    _request.dispose();
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        (*entry)->dispose();
    _entries.clear();
    _currentSelection = nullptr;
    // The list is made in `build`, so a screen disposed before that has none.
    if (_list) _list->dispose();
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
