/*
 * Lists the players asking to join the guild and lets the master answer each of them. Every row
 * posts its own decision through its own loader and reports by two signals: requestingService once
 * the request is out, optionSelectedComplete once it has ended. The screen turns these into
 * markLoading() and markDone() on its shared request, then drops the row, goes back to the main
 * screen, shows a message or closes, depending on the outcome. A row is thus removed while its own
 * signal is still being emitted, which is why its destruction is deferred.
 */
#include "ui/clans/ClanManageRequestScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "ui/clans/ClanMainScreen.h"
#include "ui/clans/ClanMemberEntry.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

using GpuUIFunctionalityProvider::disableBasicButton;
using GpuUIFunctionalityProvider::provideBasicButton;
using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

constexpr double TITLES_Y = 190;
constexpr double COLUMN_WIDTH = 202;
// With a 640-wide screen this is (640 - 620) / 2 = 10.
constexpr double LIST_X = (SCREEN_WIDTH - 620) / 2;
constexpr double ROW_X = 8;
constexpr double BUTTON_SIZE = 60;

}  // namespace

// ---- Row -----------------------------------------------------------------------------------------------------------

ClanRequestEntry::ClanRequestEntry(const GuildMember& requester, ServiceParams params)
    : _name(requester.nickname), _params(std::move(params)) {
    _display->setName("requestRow");
    _display->addChild(atlasImage("hero_entry_bg", {ROW_X, 0}));

    const GpuVectorTextPtr name = _display->addChild(clanText(
        24, static_cast<int>(COLUMN_WIDTH) - 20, 50, GpuTextManager::TEXT_COLOR_REGULAR, GpuTextManager::SYSTEM_FONT));
    name->setFilters(std::nullopt);
    name->field().setVAlign(VAlign::Center);
    name->setLiteralText(_name);
    name->setName("nickname");
    // Comes after setLiteralText(), since the font is fitted to the text the box already holds.
    name->autoSizeFont();
    name->setX(ROW_X + 20);
    name->setY(42);

    const GpuVectorTextPtr zone =
        _display->addChild(clanText(24, static_cast<int>(COLUMN_WIDTH), 50, GpuTextManager::TEXT_COLOR_BOLD));
    zone->setFilters(std::nullopt);
    zone->field().setVAlign(VAlign::Center);
    GpuTextManager::setText(zone, numberToText(requester.highestZone));
    zone->setX(COLUMN_WIDTH);
    zone->setY(42);

    _acceptButton = _display->addChild(centredImage("white_frame", {434, 66}));
    _acceptButton->setName("acceptButton");
    _acceptButton->setWidth(BUTTON_SIZE);
    _acceptButton->setHeight(BUTTON_SIZE);
    const ImagePtr check = _display->addChild(centredImage("check_mark", {434, 66}));
    // The check mark lies over the white frame, which holds the press handler, so it must let
    // touches through.
    check->setTouchable(false);
    _rejectButton = _display->addChild(centredImage("close_button", {554, 66}));
    _rejectButton->setName("rejectButton");
    _rejectButton->setWidth(BUTTON_SIZE);
    _rejectButton->setHeight(BUTTON_SIZE);
    provideBasicButton(
        _acceptButton, [this] { decide(true); }, WITH_PRESS_EFFECT);
    provideBasicButton(
        _rejectButton, [this] { decide(false); }, WITH_PRESS_EFFECT);
}

ClanRequestEntry::~ClanRequestEntry() {
    // onOutcome() drops a decided row without calling dispose(), and the loader's callbacks hold a
    // bare pointer to the row, so the loader has to be stopped here as well.
    _loader.dispose();
}

void ClanRequestEntry::decide(bool accept) {
    // One decision per row, whatever becomes of it.
    disableBasicButton(_acceptButton);
    disableBasicButton(_rejectButton);
    // The master's requests name the master in a field of their own, and carry no uid.
    _loader.load(
        GuildManager::url(accept ? "acceptGuildRequest.php" : "rejectGuildRequest.php"),
        [this] {
            // Anything but a JSON object, an array included, leaves the outcome at "unknown".
            const Json reply = parseJsonOrNull(_loader.data());
            Outcome outcome{.success = false, .error = "unknown"};
            if (reply.is_object()) {
                // Only the JSON boolean true counts as done; a 1 or the text "true" does not.
                const bool isDone = member(reply, "success") == true;
                // An answer of {"success": false, "reason": "full"} becomes success = true, error
                // = "full", isDone = false: the outcome's success is about the answer, not about
                // the decision.
                outcome = {.success = true, .error = isDone ? "" : asText(member(reply, "reason")), .isDone = isDone};
            }
            optionSelectedComplete.emit(outcome);
        },
        [this](const std::string&) {
            // The loader's state is static and not tied to this row, so it is read at once, while
            // the failure is being reported.
            optionSelectedComplete.emit(
                {.success = false, .error = DataLoader::state() == DataLoader::STATE_TIMED_OUT ? "timeout" : "server"});
        },
        {{accept ? "uidToAccept" : "uidToReject", _params.uId},
         {"guildName", _params.guildName},
         {"guildMasterUid", _params.guildMasterUid},
         {"passwordHash", _params.passwordHash}});
    // Pairs with optionSelectedComplete: the screen marks its request as loading here and as done
    // there, so each decision must emit both.
    requestingService.emit();
}

void ClanRequestEntry::dispose() {
    _loader.dispose();
    GpuUIObject::dispose();
}

// ---- Screen --------------------------------------------------------------------------------------------------------

ClanManageRequestScreen::ClanManageRequestScreen(ClanScreen& host) : ClanGuildListScreen(host) {}

// Without guild info or a guild the list is still created and initialised, just with no rows.
void ClanManageRequestScreen::build() {
    addCloseButton();
    addTitles(_("Guild Requests"), TITLES_Y, LIST_X, LIST_X + COLUMN_WIDTH, COLUMN_WIDTH);
    // Becomes true only when the service has carried a decision out, in onOutcome().
    _doUpdateMainScreenDisbandButton = false;

    _list = std::make_unique<ClanScrollbarWrapper>(_display, listArea());
    if (_guildInfo && _guildInfo->guild) {
        std::vector<GuildMember> requesters = _guildInfo->requesters();
        sortByHighestZone(requesters);
        const GuildInfo::Guild& guild = *_guildInfo->guild;
        const std::string& passwordHash = _clanScreen.userData().getPasswordHash();
        for (const GuildMember& requester : requesters) {
            auto entry = std::make_shared<ClanRequestEntry>(
                requester, ClanRequestEntry::ServiceParams{.uId = requester.uid,
                                                           .guildName = guild.name,
                                                           .guildMasterUid = guild.guildMasterUid,
                                                           .passwordHash = passwordHash});
            // The entry is not in _entries yet, so the size is its index: the first row lies at 0,
            // the second at one ROW_HEIGHT.
            entry->setY(static_cast<double>(_entries.size()) * ClanScrollbarWrapper::ROW_HEIGHT);
            _entryListeners += entry->requestingService.connect([this] { _request.markLoading(); });
            // Captures the row by reference and not the shared pointer, which would make the row
            // keep itself alive through its own signal. The reference stays good after the pointer
            // is moved into _entries.
            _entryListeners += entry->optionSelectedComplete.connect(
                [this, &row = *entry](const ClanRequestEntry::Outcome& outcome) { onOutcome(row, outcome); });
            _list->addToScrollContent(entry->display());
            _entries.push_back(std::move(entry));
        }
    }
    _list->init();
}

// Handles three endings in turn: carried out, answered but not carried out, and no usable answer.
// The order matters, as a decision carried out has success set too.
void ClanManageRequestScreen::onOutcome(ClanRequestEntry& entry, const ClanRequestEntry::Outcome& outcome) {
    _request.markDone();
    if (outcome.isDone) {
        _doUpdateMainScreenDisbandButton = true;
        // Looks the row up by address, so the one that sent the decision is found whatever its
        // uid.
        const auto decided = std::ranges::find_if(_entries, [&entry](const auto& row) { return row.get() == &entry; });
        if (decided != _entries.end()) {
            // The row goes after this event is over: it is the one telling of it.
            Runtime::current().deferDestruction(*decided);
            // The display leaves the list before the erase, which invalidates the iterator it is
            // reached through.
            _list->removeFromEntries((*decided)->display());
            _entries.erase(decided);
        }
        // While other requests wait, the screen stays open and only the guild info is loaded
        // again.
        if (!_entries.empty()) return _clanScreen.guildManager().loadGuildInfo();
        // The cast gives null if there is no such subscreen or it has another type, and
        // hideRequest() is then skipped.
        if (auto* main = dynamic_cast<ClanMainScreen*>(_clanScreen.getSubscreen("clanMainScreen"))) main->hideRequest();
        return backToMainScreen(false);
    }
    if (outcome.success) {
        // A refusal, or an answer that neither did it nor said why: either way the guild info tells what holds now.
        if (!outcome.error.empty()) _clanScreen.showMessage(ClanScreen::reasonText(outcome.error));
        return backToMainScreen(true);
    }
    // A timeout leaves the screen open, though this row's buttons stay disabled; the other
    // failures close the whole clan screen.
    if (outcome.error == "timeout") return _clanScreen.showMessage(_(ClanScreen::TIMED_OUT));
    _clanScreen.showMessage(outcome.error == "server" ? _(ClanScreen::CONNECTION_ERROR)
                                                      : _(ClanScreen::UNEXPECTED_ERROR));
    _clanScreen.close();
}

// Reaches only the rows still undecided or refused, since onOutcome() has already taken the others
// out of _entries.
void ClanManageRequestScreen::dispose() {
    for (const auto& entry : _entries)
        entry->dispose();
    _entries.clear();
    ClanGuildListScreen::dispose();
}

}  // namespace ostrevan
