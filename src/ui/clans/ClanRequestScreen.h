#pragma once

#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <string>

namespace ostrevan {

class GpuVectorText;

/// Home of a player whose request to join a guild waits for the master's answer: keep waiting, withdraw it, or ask
/// again whether it has been answered, and move on to the screen that fits the answer.
class ClanRequestScreen : public ClanSubScreen {
public:
    explicit ClanRequestScreen(ClanScreen& host);
    void dispose() override;

    void cancelGuildRequest();
    void onRefreshClick();

private:
    void build() override;
    void reload();
    void onGuildInfo(const GuildInfoPtr& info);

    std::string _guildName;
    GuildInfoPtr _guildInfo;
    std::shared_ptr<GpuVectorText> _message;
    std::shared_ptr<LongButton> _waitButton;
    std::shared_ptr<LongButton> _cancelButton;
    ImagePtr _refreshButton;
    ClanRequest _request;
};

}  // namespace ostrevan
