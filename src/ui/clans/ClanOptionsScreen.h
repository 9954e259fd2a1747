#pragma once

#include "core/net/DataLoader.h"
#include "platform/runtime/Signal.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanScrollbarWrapper;
class GpuVectorText;

/// A member leaves the guild here; the master, who cannot, hands the guild over instead.
class ClanOptionsScreen : public ClanSubScreen {
public:
    explicit ClanOptionsScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void onOption();
    void leave();
    void afterLeave(bool wasAccepted);

    GuildInfoPtr _guildInfo;
    bool _isGuildMaster = false;
    std::string _guildName;
    std::shared_ptr<ClanHeader> _header;
    std::shared_ptr<LongButton> _optionButton;
    ClanRequest _request;
};

/// One member of the hand-over list, with a box to choose them. It sends the hand-over itself.
class ClanAssignMasterEntry : public GpuUIObject {
public:
    /// How a hand-over ended. `success` says that the service answered readably, refusals too; then `error` holds
    /// its reason. Otherwise `error` is "unknown" (no JSON), "timeout" or "server".
    struct Outcome {
        bool success = false;
        std::string error;
    };

    ClanAssignMasterEntry(std::string userName, std::string uId, std::string guildName, std::string guildMasterUid,
                          std::string guildMasterPasswordHash);
    ~ClanAssignMasterEntry() override;

    const std::string& name() const { return _userName; }
    const std::string& uId() const { return _uId; }
    void check() { _checkMark->setVisible(true); }
    void unCheck() { _checkMark->setVisible(false); }
    void assignToGuildMaster();
    void dispose() override;

    Signal<> buttonClicked;
    Signal<const Outcome&> changedComplete;

private:
    std::string _userName;
    std::string _uId;
    std::string _guildName;
    std::string _guildMasterUid;
    std::string _guildMasterPasswordHash;
    ImagePtr _box;
    ImagePtr _checkMark;
    DataLoader _loader;
};

/// The master picks the member who takes the guild over.
class ClanAssignMasterScreen : public ClanSubScreen {
public:
    explicit ClanAssignMasterScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void select(ClanAssignMasterEntry& entry);
    void onAssign();
    void onChanged(const ClanAssignMasterEntry::Outcome& outcome);

    GuildInfoPtr _guildInfo;
    std::shared_ptr<const std::map<std::string, GuildMember>> _membersInGuild;
    std::vector<std::shared_ptr<ClanAssignMasterEntry>> _entries;
    ClanAssignMasterEntry* _currentSelection = nullptr;
    std::shared_ptr<GpuVectorText> _description;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::shared_ptr<LongButton> _assignButton;
    std::shared_ptr<ClanHeader> _header;
    Connections _entryListeners;
    ClanRequest _request;
};

}  // namespace ostrevan
