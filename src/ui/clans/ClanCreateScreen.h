#pragma once

#include "platform/runtime/Handles.h"
#include "ui/clans/ClanNameInput.h"
#include "ui/clans/ClanSubScreen.h"

#include <memory>
#include <optional>

namespace ostrevan {

class ClanHeader;
class GpuVectorText;
class RubyCount;

/// Founds a guild with the player as its master, for Voskites, once the service has agreed.
class ClanCreateScreen : public ClanSubScreen {
public:
    static constexpr int GUILD_COST = 50;

    explicit ClanCreateScreen(ClanScreen& host);
    void dispose() override;

    void sendGuildCreateRequest();

private:
    void build() override;
    void onOkay();
    void onCreated();

    std::shared_ptr<ClanHeader> _header;
    std::shared_ptr<GpuVectorText> _errorText;
    std::optional<ClanNameInput> _input;
    SpritePtr _okButton;
    std::shared_ptr<RubyCount> _rubyCount;
    std::string _guildName;
    ScheduledCall _updateDC;
    ClanRequest _request;
};

}  // namespace ostrevan
