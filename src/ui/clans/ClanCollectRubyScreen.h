#pragma once

#include "framework/gpu/GpuVectorText.h"
#include "ui/clans/ClanSubScreen.h"

#include <memory>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanRaidEntry;
class ClanScrollbarWrapper;
class LongButton;

/// Yesterday's raid: how the members damaged the titan of the raid day before, and, if it fell and the player has
/// not taken the reward on either day, its collection. Nothing refreshes while it is open.
class ClanCollectRubyScreen : public ClanSubScreen {
public:
    /// Yesterday's raid and damage, fetched this recently on the same UTC day, are shown again without a request.
    static constexpr double FRESH_MS = 600'000;

    explicit ClanCollectRubyScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    /// From the raid on: the cached one while it is fresh, else a new one.
    void openRaid();
    /// From the damage map on.
    void openDamageMap();
    void loadRaid();
    void onRaid(const std::string& body);
    void loadDamageMap();
    void onDamageMap(const std::string& body);
    void buildContent();
    void clearContent();
    void setCollectButton();
    void onCollect();
    /// The fields of both requests, or nothing when the cached guild info has lost the guild.
    std::optional<FormFields> fields();
    /// Fetched on another UTC day than today, when "yesterday" was another day.
    bool isStale() const;
    /// The whole message is one text of the catalogue: "Connection Error." and its detail, if any.
    void showConnectionMessage(const char* message);
    int level() const;

    ClanRequest _request;
    std::shared_ptr<ClanHeader> _header;
    GpuVectorTextPtr _totalText;
    GpuVectorTextPtr _rewardText;
    std::shared_ptr<LongButton> _collectButton;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::vector<std::shared_ptr<ClanRaidEntry>> _entries;
};

}  // namespace ostrevan
