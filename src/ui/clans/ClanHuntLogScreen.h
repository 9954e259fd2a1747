#pragma once

#include "framework/gpu/GpuVectorText.h"
#include "platform/scene/Image.h"
#include "ui/clans/ClanSubScreen.h"

#include <memory>
#include <vector>

namespace ostrevan {

class ClanHeader;
class ClanScrollbarWrapper;

/// Every kind of titan with the highest level at which the player has killed it; kinds never killed stand as dark
/// silhouettes. It shows the records as they were when it opened.
///
/// It takes the portraits from the atlas that the raid screen has loaded before offering the way here.
class ClanHuntLogScreen : public ClanSubScreen {
public:
    static constexpr int FIRST_TITAN_ID = 118;
    static constexpr int LAST_TITAN_ID = 127;

    explicit ClanHuntLogScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;

    std::shared_ptr<ClanHeader> _header;
    std::unique_ptr<ClanScrollbarWrapper> _list;
    std::vector<ImagePtr> _titanPortraits;
    std::vector<GpuVectorTextPtr> _titanLabels;
};

}  // namespace ostrevan
