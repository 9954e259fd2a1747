/*
 * Shows the guild's message board and posts to it. A fetched reply is kept in the GuildManager
 * with its time, so that reopening the board within the fetch gap shows the kept reply instead of
 * asking again. Either way the reply is parsed into messages, newest first, and all rows are
 * rebuilt from them. Sending puts a local row on top at once, posts the text and then fetches,
 * which replaces the local row with what the service holds. The time of the last post also lives
 * in the GuildManager, so closing the screen does not shorten the wait.
 */
#include "ui/clans/ClanMessageBoardScreen.h"

#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/gpu/GpuVectorText.h"
#include "framework/ui/ScreenMetrics.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Stage.h"
#include "platform/scene/input/Events.h"
#include "platform/scene/text/Utf8.h"
#include "ui/SkarvinUIManager.h"
#include "ui/clans/ClanNameInput.h"
#include "ui/clans/ClanScreen.h"
#include "ui/clans/ClanWidgets.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

using GpuUIFunctionalityProvider::provideBasicButton;
using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

constexpr double LIST_TOP = 200;
constexpr double ROW_PITCH = 132;
// In milliseconds, like serverTime(), whereas message ages and POST_GAP are in seconds.
constexpr double FETCH_GAP_MS = 10'000;
/// A local post pushes the oldest row out once the board shows this many.
constexpr int LOCAL_ROWS_KEPT = 4;

/// To the nearest whole number, halves up.
double roundHalfUp(double value) {
    // Gives 3 for 2.5 and -2 for -2.5, where std::round would give -3.
    return std::floor(value + 0.5);
}

// Whole seconds, the scale of keyTime(), so that ages and waiting times come out whole.
double nowInSeconds() {
    return roundHalfUp(serverTime() / 1000);
}

/// The whole seconds before the first point of a message's key; 0 for a key without a point or without a number.
double keyTime(std::string_view key) {
    const std::size_t point = key.find('.');
    if (point == std::string_view::npos) return 0;
    double seconds = 0;
    const std::string_view digits = key.substr(0, point);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // "1200.75" gives 1200. "12a.5" gives 0 because parsing stops before the point, and ".5"
    // because there are no digits. from_chars also accepts "inf" and "nan", which isfinite() turns
    // away, as a NaN would break the sort by time.
    return error == std::errc() && end == digits.data() + digits.size() && std::isfinite(seconds) ? seconds : 0;
}

// Counts characters, not bytes, so a multi-byte character is never cut in half: two characters of
// "añb" are the three bytes of "añ". Shorter text comes back whole.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at = nextCharacter(text, at);
    return text.substr(0, at);
}

}  // namespace

std::vector<GuildMessage> parseMessageData(const Json& messages, const GuildInfo* guildInfo) {
    std::vector<GuildMessage> parsed;
    // A missing or null "messages", or an array, counts as an empty board.
    if (!messages.is_object()) return parsed;
    for (const auto& [key, value] : messages.items()) {
        const std::string text = asText(value);
        // Only the first semicolon separates: "u7;hi; there" gives uid "u7" and message "hi;
        // there". Text without one is all message, with no uid and so no name.
        const std::size_t semicolon = text.find(';');
        GuildMessage message{.time = keyTime(key)};
        if (semicolon == std::string::npos) {
            message.message = text;
        } else {
            message.uid = text.substr(0, semicolon);
            message.message = text.substr(semicolon + 1);
        }
        // The name stays empty when there is no guild info or the author is not found among its
        // members.
        if (const GuildMember* author =
                guildInfo && !message.uid.empty() ? guildInfo->findMember(message.uid) : nullptr)
            message.name = author->nickname;
        parsed.push_back(std::move(message));
    }
    // Keys lose their fraction in keyTime(), so messages of the same second tie and keep the order
    // in which they were read.
    std::ranges::stable_sort(parsed, [](const GuildMessage& a, const GuildMessage& b) { return a.time > b.time; });
    return parsed;
}

// Takes the largest unit that fits and rounds the count: 5400 seconds is 1.5 hours and reads "2
// hours ago", while 3599 is still below an hour and reads "60 minutes ago".
std::string formatTimeDateDiffString(double now, double messageTime) {
    const double d = now - messageTime;
    struct Unit {
        double seconds;
        std::string (*ago)(double count);
    };
    // Must run from largest to smallest, since the first unit that fits wins. The 0 of the seconds
    // catches the rest and is raised to 1 before dividing.
    static constexpr Unit UNITS[] = {
        {86'400, [](double n) { return _n("%s day ago", "%s days ago", roundedCount(n)); }},
        {3'600, [](double n) { return _n("%s hour ago", "%s hours ago", roundedCount(n)); }},
        {60, [](double n) { return _n("%s minute ago", "%s minutes ago", roundedCount(n)); }},
        {0, [](double n) { return _n("%s second ago", "%s seconds ago", roundedCount(n)); }},
    };
    // Written as a negation so that a NaN ends here too, along with messages stamped at or after
    // the present time.
    if (!(d > 0)) return _("now");
    for (const Unit& unit : UNITS)
        if (d >= unit.seconds) return unit.ago(roundHalfUp(d / std::max(unit.seconds, 1.0)));
    return _("now");
}

// ---- Row -----------------------------------------------------------------------------------------------------------

ClanMessageEntry::ClanMessageEntry(const std::string& nameText, const std::string& message, double messageTime)
    : _background(_display->addChild(atlasImage("hero_entry_bg", {0, 0}))) {
    _display->setName("messageRow");
    // The age is worked out once, here, and does not advance until the row is built anew.
    _nameLine = _display->addChild(clanText(18, 570, 24, 0xFFFFFF, GpuTextManager::SYSTEM_FONT));
    _nameLine->setStandardFilter();
    _nameLine->setHAlign(HAlign::Left);
    // Written by players: shown as typed, with only the age translated.
    _nameLine->setLiteralText("(" + formatTimeDateDiffString(nowInSeconds(), messageTime) + ") " + nameText + ":");
    _nameLine->autoSizeFont();
    _nameLine->setX(15);
    _nameLine->setY(25);

    _message = _display->addChild(clanText(24, 570, 65, 0x000000, GpuTextManager::SYSTEM_FONT));
    _message->setFilters(std::nullopt);
    _message->setHAlign(HAlign::Left);
    _message->field().setBold(true);
    // The input has the same limit, but fetched messages did not come through this field.
    _message->setLiteralText(firstCharacters(message, MAX_CHARS));
    _message->setName("boardMessage");
    _message->autoSizeFont();
    _message->setX(15);
    // Top of the name line, plus its height, plus a gap of 5.
    _message->setY(25 + 24 + 5);
}

// ---- Board ---------------------------------------------------------------------------------------------------------

ClanMessageBoardScreen::ClanMessageBoardScreen(ClanScreen& host)
    : ClanSubScreen(host), _guildInfo(host.guildManager().getGuildInfo()), _fetch(host, _display),
      _post(host, _display) {}

void ClanMessageBoardScreen::build() {
    addCloseButton();
    _header = _clanScreen.getHeader(_("Message Board"));
    _display->addChild(_header->display());

    _list = std::make_unique<ClanScrollbarWrapper>(
        _display, ClanListArea{.y = LIST_TOP, .width = 620, .height = screenHeight() - 210, .rowHeight = ROW_PITCH});
    // The list starts empty; rows are added later by showMessages(), from the kept reply or when
    // an answer arrives.
    _list->init();

    _sendButton = _clanScreen.createShortButton(_("Send"));
    addClanButton(
        *_display, *_sendButton, 145, [this] { onSend(); }, "sendButton");
    _sendButton->display()->setX(550);

    _refreshButton = _display->addChild(atlasImage("refresh_button_gold"));
    _refreshButton->setName("refreshButton");
    _refreshButton->setX(20);
    _refreshButton->setY(75 - _refreshButton->height() / 2);
    provideBasicButton(
        _refreshButton, [this] { onRefresh(); }, WITH_PRESS_EFFECT);

    // The point is the field's centre: half of 450 by 40 added to a corner at (25, 125).
    _input = std::make_unique<ClanNameInput>(
        _clanScreen.uiManager(), Point{25 + 225, 125 + 20},
        ClanNameInput::Look{
            .width = 450, .height = 40, .maxChars = ClanMessageEntry::MAX_CHARS, .align = HAlign::Left});
    _keys += _input->field()->events().keyDown.connect([this](const KeyEvent& key) {
        if (key.keyCode == Key::ENTER) onSend();
    });

    GuildManager& guilds = _clanScreen.guildManager();
    // Reopening within the gap shows the kept reply; if there is none, the board stays empty.
    if (serverTime() - guilds.getGuildMessagesTimestamp > FETCH_GAP_MS)
        getMessages();
    else if (guilds.guildMessagesInfo)
        showMessages(*guilds.guildMessagesInfo);
}

// Returns null after closing the clan screen, so a caller must stop at once. Otherwise the pointer
// leads into _guildInfo and lasts as long as that does.
const std::string* ClanMessageBoardScreen::guildName() {
    if (_guildInfo && _guildInfo->guild) return &_guildInfo->guild->name;
    _clanScreen.showMessage(_(ClanScreen::UNEXPECTED_ERROR));
    _clanScreen.close();
    return nullptr;
}

// Does not check the fetch gap itself: build() and onRefresh() do so beforehand, and onSend()
// skips it on purpose to show the new post.
void ClanMessageBoardScreen::getMessages() {
    const std::string* name = guildName();
    if (!name) return;
    _fetch.post("getGuildMessages.php", {{"guildName", *name}}, [this](const Json& reply) {
        logDebug("successfully get messages");
        GuildManager& guilds = _clanScreen.guildManager();
        // Stamped on arrival, so the gap runs from the last answer and replaces the earlier stamp
        // set by onRefresh().
        guilds.getGuildMessagesTimestamp = serverTime();
        guilds.guildMessagesInfo = std::make_shared<const Json>(reply);
        showMessages(reply);
    });
}

void ClanMessageBoardScreen::onRefresh() {
    GuildManager& guilds = _clanScreen.guildManager();
    const double now = serverTime();
    logDebug("diff {}", now - guilds.getGuildMessagesTimestamp);
    // The counterpart of the test in build(): at exactly 10 seconds neither of them fetches.
    if (now - guilds.getGuildMessagesTimestamp <= FETCH_GAP_MS) return;
    // Stamped before the answer, so a failed refresh counts too.
    guilds.getGuildMessagesTimestamp = now;
    getMessages();
}

// Rebuilds every row, which also clears away any local row added by onSend().
void ClanMessageBoardScreen::showMessages(const Json& reply) {
    disposeEntries();
    for (const GuildMessage& message :
         parseMessageData(member(member(reply, "result"), "messages"), _guildInfo.get())) {
        auto entry = std::make_shared<ClanMessageEntry>(message.name, message.message, message.time);
        entry->setX(8);
        entry->setY(static_cast<double>(_entries.size()) * ROW_PITCH);
        _list->addToScrollContent(entry->display());
        _entries.push_back(std::move(entry));
    }
}

// The checks run from empty text through the wait to the guild, and nothing is stamped, shown or
// sent until all have passed. A refused post therefore keeps its text in the field.
void ClanMessageBoardScreen::onSend() {
    const std::string text = _input->field()->text();
    if (text.empty()) return;
    const double now = nowInSeconds();
    GuildManager& guilds = _clanScreen.guildManager();
    const double elapsed = now - guilds.previousMessageSentTime;
    if (elapsed < POST_GAP) {
        const double left = POST_GAP - elapsed;  // whole seconds, as both times are
        _clanScreen.uiManager().popupManager().showMessage(
            _n("Please wait %s more second before posting another message",
               "Please wait %s more seconds before posting another message", roundedCount(left)));
        return;
    }
    const std::string* name = guildName();
    if (!name) return;
    // Set before the answer: a post that fails still starts the wait.
    guilds.previousMessageSentTime = now;
    // _guildInfo cannot be null here, because guildName() has just found a guild in it.
    const std::string nickname = _guildInfo->user ? _guildInfo->user->nickname : "";
    // Shown before the service answers; if the post fails, the row remains until the rows are next
    // rebuilt or dropped.
    addToEntries(std::make_shared<ClanMessageEntry>(nickname, text, now));

    _post.post("sendGuildMessage.php", {{"guildName", *name}, {"message", text}},
               [this](const Json&) { getMessages(); });
    _input->field()->setText("");
    Stage::instance().setFocus(nullptr);
}

// Drops at most one row per post: a board of 4 stays at 4, and a fetched board of 10 stays at 10.
void ClanMessageBoardScreen::addToEntries(const std::shared_ptr<ClanMessageEntry>& entry) {
    if (_entries.size() >= LOCAL_ROWS_KEPT) {
        _list->removeFromEntries(_entries.back()->display());
        _entries.pop_back();
    }
    entry->setX(8);
    _list->insertIntoEntries(entry->display(), 0);
    // Goes to the front here as in the list, so that back() remains the oldest row.
    _entries.insert(_entries.begin(), entry);
}

// Takes the displays out of the list before their rows are disposed. Needs _list, so build() must
// have run.
void ClanMessageBoardScreen::disposeEntries() {
    _list->removeAllFromEntries();
    for (const auto& entry : _entries)
        entry->dispose();
    _entries.clear();
}

// The requests go first, as their callbacks use this screen, and the key listener goes before the
// input it listens to.
void ClanMessageBoardScreen::dispose() {
    _fetch.dispose();
    _post.dispose();
    _keys.clear();
    _input.reset();
    // _list is null if build() never ran. The entries go before it, as disposeEntries() still
    // works on the list.
    if (_list) {
        disposeEntries();
        _list->dispose();
    }
    ClanSubScreen::dispose();
}

}  // namespace ostrevan
