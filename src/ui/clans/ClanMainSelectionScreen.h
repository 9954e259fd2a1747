#pragma once

#include "platform/runtime/Handles.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <string>

namespace ostrevan {

class GpuVectorText;
class RubyCount;

/// Home of a player with a nickname and no guild: look for a guild, found one, or change the nickname.
class ClanMainSelectionScreen : public ClanSubScreen {
public:
    /// The price of founding a guild, in Voskites.
    static constexpr int GUILD_COST = 50;

    explicit ClanMainSelectionScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void showHelp();

    std::string _nameText;
    std::shared_ptr<LongButton> _joinButton;
    std::shared_ptr<LongButton> _createButton;
    std::shared_ptr<LongButton> _nicknameButton;
    std::shared_ptr<GpuVectorText> _name;
    std::shared_ptr<RubyCount> _balance;
    std::shared_ptr<RubyCount> _cost;
    ImagePtr _helpIcon;
    bool _isShowingHelp = false;
    ScheduledCall _updateDC;
};

}  // namespace ostrevan
