#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "gamelib/clans/GuildInfo.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Image.h"

#include <string>

namespace ostrevan {

class GpuVectorText;

/// One player of a guild list: the nickname as typed on the left, the highest zone on the right. The player's own
/// row is gold. Its display is a list row, which the list disposes.
class ClanMemberEntry : public GpuUIObject {
public:
    /// `hasBoot` adds the kick button at the upper left.
    ClanMemberEntry(const GuildMember& member, bool isPlayer, bool hasBoot = false);

    const std::string& uid() const { return _member.uid; }
    const std::string& name() const { return _member.nickname; }
    const ImagePtr& kickButton() const { return _kickButton; }

    Signal<> kickClicked;

private:
    GuildMember _member;
    ImagePtr _background;
    std::shared_ptr<GpuVectorText> _name;
    std::shared_ptr<GpuVectorText> _zone;
    ImagePtr _kickButton;
};

/// Rows of a list in the order of the service's lists of players: highest zone first.
void sortByHighestZone(std::vector<GuildMember>& members);

}  // namespace ostrevan
