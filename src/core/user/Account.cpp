/*
 * Describes the account's fields to the model system and ties an account to a social network. The
 * schema links each field to its name. `addNetworkInformation` first records the change as an
 * activity, then applies it to the local fields, and last asks the queue to send.
 */
#include "core/user/Account.h"

#include "core/net/ActivityQueue.h"
#include "core/time/ServerTimeKeeper.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

const ModelSchema& Account::schema() const {
    // Built on the first call and shared by all accounts. The qualified `Model::schema()` calls
    // the base version; an unqualified call would come back here.
    static const ModelSchema schema("Account", Model::schema(),
                                    {
                                        field<&Account::id>("id"),
                                        field<&Account::networkId>("networkId"),
                                        field<&Account::networkName>("networkName"),
                                        field<&Account::clientType>("clientType"),
                                        field<&Account::privateKey>("privateKey"),
                                        field<&Account::name>("name"),
                                        field<&Account::email>("email"),
                                        field<&Account::ip>("ip"),
                                        field<&Account::country>("country"),
                                        field<&Account::gender>("gender"),
                                        field<&Account::created>("created"),
                                        field<&Account::tag>("tag"),
                                    });
    return schema;
}

void Account::addNetworkInformation(const std::string& newNetworkId, const std::string& newNetworkName,
                                    const std::string& newName, const std::string& newEmail,
                                    const std::string& newGender) {
    // An empty id counts as not tied, just like an unset one.
    if (networkId && !networkId->empty()) return logDebug("ignoring network information");

    logDebug("adding network information");
    ActivityQueue& activities = ActivityQueue::instance();
    // `serverTime()` throws while the game clock is not set; as that happens before the
    // assignments below, the account then stays unchanged.
    activities.record(*this, "addNetworkInformation",
                      {newNetworkId, newNetworkName, newName, newEmail, newGender, serverTime()});
    networkId = newNetworkId;
    networkName = newNetworkName;
    name = newName;
    email = newEmail;
    gender = newGender;
    activities.sendSoon();
}

}  // namespace ostrevan
