#pragma once

#include "platform/scene/Image.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanNameInput;
class ClanScrollbarWrapper;
class GpuVectorText;

/// A message of the guild's board as the service keeps it.
struct GuildMessage {
    double time = 0;  ///< Unix seconds
    std::string uid;
    std::string message;
    /// The author's nickname in the guild info; empty for one who is not in it.
    std::string name;
};

/// The messages of a reply's `result.messages`, newest first, named from the guild's members.
std::vector<GuildMessage> parseMessageData(const Json& messages, const GuildInfo* guildInfo);

/// How long ago a message of `messageTime` was posted, at `now`, both in seconds: "now", or in its largest whole unit,
/// rounded, with the unit's form for that count ("1 day ago", "3 minutes ago").
std::string formatTimeDateDiffString(double now, double messageTime);

/// One shown message: its age and author over its text. The age is worked out once, when the row is made.
class ClanMessageEntry : public GpuUIObject {
public:
    static constexpr std::size_t MAX_CHARS = 150;

    ClanMessageEntry(const std::string& nameText, const std::string& message, double messageTime);

private:
    ImagePtr _background;
    std::shared_ptr<GpuVectorText> _nameLine;
    std::shared_ptr<GpuVectorText> _message;
};

/// The guild's message board: its members' messages, newest first, and a field to post one, at most one every 30
/// seconds on this device.
class ClanMessageBoardScreen : public ClanSubScreen {
public:
    /// Between two posts, in seconds.
    static constexpr double POST_GAP = 30;

    explicit ClanMessageBoardScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void getMessages();
    void onRefresh();
    void onSend();
    void showMessages(const Json& reply);
    void addToEntries(const std::shared_ptr<ClanMessageEntry>& entry);
    void disposeEntries();
    /// The guild's name, or nothing after showing "Unexpected Error" and closing the popup.
    const std::string* guildName();

    GuildInfoPtr _guildInfo;
    std::vector<std::shared_ptr<ClanMessageEntry>> _entries;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::shared_ptr<ClanHeader> _header;
    std::shared_ptr<ShortButton> _sendButton;
    ImagePtr _refreshButton;
    std::unique_ptr<ClanNameInput> _input;
    Connections _keys;
    ClanRequest _fetch;
    ClanRequest _post;
};

}  // namespace ostrevan
