#pragma once

#include "core/net/DataLoader.h"
#include "framework/gpu/GpuUIObject.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Image.h"
#include "ui/clans/ClanGuildListScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

/// One player who asked to join, with an accept and a reject button. The row sends its own decision, once.
class ClanRequestEntry : public GpuUIObject {
public:
    /// How a decision ended. `success` says that the service answered readably, refusals too; then `error` holds its
    /// reason. Otherwise `error` is "unknown" (no JSON), "timeout" or "server".
    struct Outcome {
        bool success = false;
        std::string error;
        /// The service carried the decision out.
        bool isDone = false;
    };
    struct ServiceParams {
        std::string uId;
        std::string guildName;
        std::string guildMasterUid;
        std::string passwordHash;
    };

    ClanRequestEntry(const GuildMember& requester, ServiceParams params);
    ~ClanRequestEntry() override;

    const std::string& name() const { return _name; }
    const std::string& uId() const { return _params.uId; }
    void dispose() override;

    /// A decision has gone out.
    Signal<> requestingService;
    Signal<const Outcome&> optionSelectedComplete;

private:
    void decide(bool accept);

    std::string _name;
    ServiceParams _params;
    ImagePtr _acceptButton;
    ImagePtr _rejectButton;
    DataLoader _loader;
};

/// The master accepts or rejects the players who asked to join, one row at a time.
class ClanManageRequestScreen : public ClanGuildListScreen {
public:
    explicit ClanManageRequestScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void onOutcome(ClanRequestEntry& entry, const ClanRequestEntry::Outcome& outcome);

    std::vector<std::shared_ptr<ClanRequestEntry>> _entries;
};

}  // namespace ostrevan
