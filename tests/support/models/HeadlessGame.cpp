/*
 * Brings the rules up in a fixed order: the tables are read before the save is loaded, and the
 * player exists before it becomes current and is settled.
 */
#include "support/models/HeadlessGame.h"

#include "core/time/ServerTimeKeeper.h"
#include "core/user/CurrentUser.h"
#include "core/utils/HolidayChecker.h"
#include "models/StaticDataWrapper.h"
#include "models/save/SaveManager.h"
#include "platform/io/Files.h"

namespace ostrevan {

UserData& startHeadlessGame(std::string staticData) {
    HolidayChecker::setEnabled(false);
    ServerTimeKeeper::synchronize(nullptr, "", 0, true);
    StaticData::instance().fromJson(std::move(staticData));
    StaticDataWrapper::setInstance(StaticDataWrapper());
    SaveManager::loadData();

    UserData& user = *SaveManager::userData();
    CurrentUser::setInstance(user);
    user.settleAfterReset();
    // Connected after the first settling, which is made by hand above; this one serves the resets
    // that follow.
    user.resetGame.connect([&user] { user.settleAfterReset(); }).release();
    return user;
}

std::string realStaticData() {
    return readFile(assetPath("data/staticdata.json")).value();
}

}  // namespace ostrevan
