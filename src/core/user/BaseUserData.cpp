/*
 * Implements the part of the player record that handles activities, settings and private messages.
 * `loadPage`, `updateSetting` and `readPrivateAdminMessage` record an activity before they change
 * the record. Requests that arrive by path go through small handlers, registered by name in the
 * schema, which call the matching method; `addPrivateAdminMessage` records no activity of its own.
 */
#include "core/user/BaseUserData.h"

#include "core/net/ActivityQueue.h"
#include "core/net/RemoteQueue.h"
#include "core/user/Account.h"
#include "core/user/PrivateAdminMessage.h"

#include <nlohmann/json.hpp>

namespace ostrevan {
namespace {

double zeroIfUnset(double counter) {
    // NaN would otherwise spread through each sum, so a counter that was never set starts from 0.
    return std::isnan(counter) ? 0 : counter;
}

// All that the server may ask of the record through its remote queue.

PathValue banByPath(Model& record, const Json&) {
    // The cast is unchecked, so these handlers may be registered only in the schema of
    // `BaseUserData` or of a class derived from it.
    static_cast<BaseUserData&>(record).ban();
    return {};
}

PathValue unbanByPath(Model& record, const Json&) {
    static_cast<BaseUserData&>(record).unban();
    return {};
}

PathValue addMessageByPath(Model& record, const Json& arguments) {
    // The count is checked first because both arguments are then read by index.
    if (arguments.size() != 2) throw ModelPathException("addPrivateAdminMessage takes a time stamp and a text");
    static_cast<BaseUserData&>(record).addPrivateAdminMessage(asNumber(arguments[0]), asText(arguments[1]));
    return {};
}

}  // namespace

const ModelSchema& BaseUserData::schema() const {
    static const ModelSchema schema(
        "BaseUserData", Model::schema(),
        {
            field<&BaseUserData::uid>("uid"),
            field<&BaseUserData::accountId>("accountId"),
            field<&BaseUserData::isBanned>("isBanned"),
            field<&BaseUserData::version>("version"),
            field<&BaseUserData::currentActivityOrderNumber>("currentActivityOrderNumber"),
            field<&BaseUserData::revision>("revision"),
            field<&BaseUserData::numPageLoads>("numPageLoads"),
            field<&BaseUserData::lastPageLoadTime>("lastPageLoadTime"),
            field<&BaseUserData::settings>("settings"),
            field<&BaseUserData::lastLoadTime>("lastLoadTime"),
            field<&BaseUserData::privateAdminMessages>("privateAdminMessages"),
            field<&BaseUserData::activityRoller>("activityRoller"),
            field<&BaseUserData::remoteQueue>("remoteQueue"),
            field<&BaseUserData::account>("account"),
        },
        {{"ban", banByPath}, {"unban", unbanByPath}, {"addPrivateAdminMessage", addMessageByPath}});
    return schema;
}

void BaseUserData::versionData() {
    // There is no default behaviour: a call that reaches this base version throws.
    throw GameError("Override this in subclass");
}

// Returns the number before raising it: an unset counter gives 0 and stores 1, and the next call
// gives 1.
double BaseUserData::getNextActivityOrder() {
    const double order = zeroIfUnset(currentActivityOrderNumber);
    currentActivityOrderNumber = order + 1;
    return order;
}

const Account& BaseUserData::requireAccount() const {
    if (!account) throw GameError("The player record has no account");
    return *account;
}

double BaseUserData::getCurrentTime() const {
    // Both an unset time and 0 count as not initialized.
    if (zeroIfUnset(_time) == 0) throw GameError("Time was not initialized");
    return _time;
}

void BaseUserData::addPrivateAdminMessage(double timestamp, const std::string& text) {
    // Starts one above the number of messages and moves up past keys in use. The first message
    // gets 1; with messages under 2 and 3 the search starts at 3, finds it taken and settles on 4.
    int key = static_cast<int>(privateAdminMessages.size()) + 1;
    while (privateAdminMessages.contains(key))
        ++key;

    auto message = std::make_shared<PrivateAdminMessage>();
    message->text = text;
    message->timestamp = timestamp;
    privateAdminMessages.emplace(key, std::move(message));
}

void BaseUserData::readPrivateAdminMessage(int key) {
    // The activity is recorded even if no message has this key; the erase then does nothing.
    ActivityQueue::instance().record(*this, "readPrivateAdminMessage", {static_cast<double>(key)});
    privateAdminMessages.erase(key);
}

int BaseUserData::getOldestPrivateAdminMessage() const {
    // The result is the key of the map's first entry. Keys made by `addPrivateAdminMessage` start
    // at 1, so 0 can stand for an empty map.
    return privateAdminMessages.empty() ? 0 : privateAdminMessages.begin()->first;
}

std::shared_ptr<PrivateAdminMessage> BaseUserData::getPrivateAdminMessage(int key) const {
    const auto found = privateAdminMessages.find(key);
    return found == privateAdminMessages.end() ? nullptr : found->second;
}

void BaseUserData::loadPage(double time) {
    ActivityQueue::instance().record(*this, "loadPage", {time});
    numPageLoads = zeroIfUnset(numPageLoads) + 1;
}

void BaseUserData::updateSetting(std::string_view name, const std::string& value) {
    ActivityQueue::instance().record(*this, "updateSetting", {std::string(name), value});
    if (!settings) settings.emplace();
    (*settings)[std::string(name)] = value;
}

std::optional<std::string> BaseUserData::getSetting(std::string_view name) {
    // Even a plain read creates the empty settings, which is why this method is not `const`. A
    // name without a value gives no result, unlike one set to an empty text.
    if (!settings) settings.emplace();
    const auto found = settings->find(name);
    if (found == settings->end()) return std::nullopt;
    return found->second;
}

}  // namespace ostrevan
