#pragma once

#include "core/numbers/BigNumber.h"
#include "framework/gpu/GpuUIObject.h"
#include "gamelib/clans/GuildInfo.h"
#include "platform/io/Json.h"
#include "platform/scene/Image.h"

#include <map>
#include <string>
#include <vector>

namespace ostrevan {

class GpuVectorText;

/// One row of a raid's damage list: a member's nickname as typed, and their damage. The player's own row is gold.
/// Its display is a list row, which the list disposes.
class ClanRaidEntry : public GpuUIObject {
public:
    /// `scoreText` comes in its short form already.
    ClanRaidEntry(const std::string& nickname, const std::string& scoreText, bool isGold = false);

    const std::string& name() const { return _nameText; }
    bool isGold() const { return _isGold; }

private:
    std::string _nameText;
    std::string _scoreText;
    bool _isGold;
    ImagePtr _background;
    std::shared_ptr<GpuVectorText> _name;
    std::shared_ptr<GpuVectorText> _score;
};

/// A value of a damage map (uid to damage, as a number or the text of one); anything that is no finite number counts
/// as no damage.
double damageValue(const Json& damage);
/// A raid's level that the titan arithmetic can take: a finite number from 0 to 1015, or the text of one. Beyond that
/// a titan's life is no number, and below it the reward would take hero souls away.
bool isValidTitanLevel(const Json& level);
/// A raid reply, read: the raid stamped with its "getTimestamp", or the connection message that tells why there is
/// none. A refusal, the maintenance pause among them, comes without a raid and is still a refusal.
struct RaidReply {
    std::shared_ptr<const Json> raid;
    const char* failure = nullptr;
};
/// `mayLackLevel`: a raid without a level is one of level 0 (yesterday's may be).
RaidReply readRaidReply(const std::string& body, bool mayLackLevel);
/// The damage map of a titan-health reply, or null when the reply is no successful map. An empty map may come as an
/// empty list.
std::shared_ptr<const Json> readDamageMap(const Json& reply);

/// The sum of every value of the map, players who have left the guild included.
BigNumber totalDamage(const Json& damages);

struct MemberDamage {
    std::string uid;
    std::string nickname;
    double damage = 0;
};
/// The map's entries of current members, highest damage first. Former members have no row.
std::vector<MemberDamage> memberDamages(const Json& damages, const std::map<std::string, GuildMember>* members);

}  // namespace ostrevan
