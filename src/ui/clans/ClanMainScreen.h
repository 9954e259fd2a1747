#pragma once

#include "platform/scene/motion/Tween.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <array>
#include <memory>

namespace ostrevan {

class ClanHeader;

/// The hub of a guild member: the guild's name, the menu of the guild's screens and a refresh; the master also
/// manages the join requests and may disband the guild.
class ClanMainScreen : public ClanSubScreen {
public:
    explicit ClanMainScreen(ClanScreen& host);
    void dispose() override;

    /// Shows Disband to the master alone, in grey while anyone else is linked to the guild.
    void updateDisbandButton();
    /// The last join request has been answered: the alert goes, Manage stays.
    void hideRequest();

private:
    enum Slot { BOARD, RAID, YESTERDAY, OPTIONS, MEMBERS, MANAGE, DISBAND, SLOTS };

    void build() override;
    bool isMaster() const;
    void checkRequests();
    void onRefresh();
    void onManage();
    void onDisband();
    void disband();

    GuildInfoPtr _guildInfo;
    bool _hasRequest = false;
    bool _isBuilt = false;
    std::array<std::shared_ptr<LongButton>, SLOTS> _buttons;
    ImagePtr _requestAlert;
    Tween _alertBob;
    std::shared_ptr<ClanHeader> _header;
    ImagePtr _refreshButton;
    ClanRequest _request;
};

}  // namespace ostrevan
