/*
 * Draws one row of the damage list and turns the service's raid replies into values that can be
 * worked with. `readRaidReply` and `readDamageMap` check the shape of a reply and give back a copy
 * of the useful part. `totalDamage` and `memberDamages` then read such a map through
 * `damageValue`, so a malformed entry counts as 0 and does not spoil the sum or the order.
 */
#include "ui/clans/ClanRaidEntry.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "platform/scene/text/Markup.h"
#include "ui/clans/ClanWidgets.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

// The 604-wide frame lies centred in the 620-wide list, with a clear strip above the paper.
constexpr double ROW_X = 8;
// Half of the frame's 604. The name takes the left half less its indent, 282 wide from x 28, and
// the score the right half from x 310.
constexpr double HALF_WIDTH = 302;
/// The names keep this far off the frame's left edge.
constexpr double NAME_INDENT = 20;
constexpr double TEXT_HEIGHT = 50;
constexpr double PAPER_TOP = 10;
constexpr int TEXT_SIZE = 22;

}  // namespace

ClanRaidEntry::ClanRaidEntry(const std::string& nickname, const std::string& scoreText, bool isGold)
    : _nameText(nickname), _scoreText(scoreText), _isGold(isGold),
      _background(_display->addChild(atlasImage(isGold ? "hero_entry_gold_bg" : "hero_entry_bg", {ROW_X, 0}))) {
    _display->setName("raidRow");
    // Centres the text on the paper and not on the whole image: a background 90 high gives 10 +
    // (90 - 10 - 50) / 2 = 25.
    const double textY = PAPER_TOP + (_background->height() - PAPER_TOP - TEXT_HEIGHT) / 2;

    // A nickname is never translated, and never read as markup.
    // Dark ink on the paper row, as in the game's other lists.
    _name = _display->addChild(clanText(TEXT_SIZE, HALF_WIDTH - NAME_INDENT, TEXT_HEIGHT,
                                        GpuTextManager::TEXT_COLOR_REGULAR, GpuTextManager::SYSTEM_FONT));
    _name->setFilters(std::nullopt);
    _name->field().setVAlign(VAlign::Center);
    _name->setLiteralText(nickname);
    _name->setName("nickname");
    _name->autoSizeFont();
    _name->setX(ROW_X + NAME_INDENT);
    _name->setY(textY);

    _score = _display->addChild(clanText(TEXT_SIZE, HALF_WIDTH, TEXT_HEIGHT, GpuTextManager::TEXT_COLOR_BOLD));
    _score->setFilters(std::nullopt);
    _score->field().setVAlign(VAlign::Center);
    // The short forms of the largest amounts end in signs that markup would read.
    GpuTextManager::setText(_score, escapeMarkup(scoreText));
    _score->setX(ROW_X + HALF_WIDTH);
    _score->setY(textY);
}

// The finite check matters to both users of the value: a NaN would break the ordering that
// `memberDamages` sorts by, and one infinite entry would swallow the total.
double damageValue(const Json& damage) {
    if (!damage.is_number() && !damage.is_string()) return 0;
    const double value = asNumber(damage);
    return std::isfinite(value) ? value : 0;
}

// Both ends belong to the range: 0 and 1015 pass, -1 and 1016 do not. A missing level is null, so
// it fails here, and `readRaidReply` decides separately whether it may be lacking.
bool isValidTitanLevel(const Json& level) {
    constexpr double MAX_TITAN_LEVEL = 1015;
    if (!level.is_number() && !level.is_string()) return false;
    const double value = asNumber(level);
    return std::isfinite(value) && value >= 0 && value <= MAX_TITAN_LEVEL;
}

// An object without `success` true ends at the first message. Text that is no JSON object skips
// that check, finds no raid and ends at the second, as do a missing raid and a level out of range.
RaidReply readRaidReply(const std::string& body, bool mayLackLevel) {
    const Json reply = parseJsonOrNull(body);
    if (reply.is_object() && member(reply, "success") != true)
        return {.failure = N_("Connection Error. raid info result false")};
    const Json& raid = member(member(reply, "result"), "raid");
    const Json& level = member(raid, "level");
    if (!raid.is_object() || !(isValidTitanLevel(level) || (mayLackLevel && level.is_null())))
        return {.failure = N_("Connection Error. could not get raid info")};
    // A copy, because `raid` refers into `reply`, which ends with this call. The stamp is the
    // server's time at the reading, from which the raid screen tells the raid's age and day.
    auto stamped = std::make_shared<Json>(raid);
    (*stamped)["getTimestamp"] = serverTime();
    return {.raid = std::move(stamped)};
}

// An empty list comes back as an empty object, so a caller that gets a map can rely on its being
// an object. A list with entries is refused.
std::shared_ptr<const Json> readDamageMap(const Json& reply) {
    const Json& result = member(reply, "result");
    const bool isMap = result.is_object() || (result.is_array() && result.empty());
    if (member(reply, "success") != true || !isMap) return nullptr;
    return std::make_shared<const Json>(result.is_object() ? result : Json::object());
}

BigNumber totalDamage(const Json& damages) {
    BigNumber total = 0;
    if (damages.is_object())
        for (const Json& damage : damages)
            total.plusEquals(damageValue(damage));
    return total;
}

std::vector<MemberDamage> memberDamages(const Json& damages, const std::map<std::string, GuildMember>* members) {
    std::vector<MemberDamage> rows;
    if (!members || !damages.is_object()) return rows;
    for (const auto& [uid, damage] : damages.items())
        if (const auto found = members->find(uid); found != members->end())
            rows.push_back({.uid = uid, .nickname = found->second.nickname, .damage = damageValue(damage)});
    // Stable, so equal damages keep the order in which the map gave them: a with 5, b with 9 and c
    // with 5 become b, a, c.
    std::ranges::stable_sort(rows, [](const MemberDamage& a, const MemberDamage& b) { return a.damage > b.damage; });
    return rows;
}

}  // namespace ostrevan
