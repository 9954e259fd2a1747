#include "gamelib/rewards/SkarvinLocalNotifications.h"
#include "models/PersistentVars.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/Mercenary.h"
#include "platform/native/Notifications.h"
#include "support/models/RulesTest.h"

#include <limits>
#include <map>

namespace ostrevan {

namespace {

/// Keeps what is scheduled, by id, as the delay in seconds.
class ScheduleBook : public Notifications {
public:
    std::map<int, Notification> waiting;

    bool isSupported() const override { return true; }
    std::string version() const override { return "book"; }
    void registerApp() override {}
    void schedule(const Notification& notification) override { waiting[notification.id] = notification; }
    void cancel(int id) override { waiting.erase(id); }
    void cancelAll() override { waiting.clear(); }
};

class NotificationSchedule : public RulesTest {
public:
    NotificationSchedule() { installNative<Notifications>(_book); }

    /// Delays by id, after a trip to the background.
    std::map<int, int> schedule() {
        SkarvinLocalNotifications::onAppDeactivated(user());
        std::map<int, int> delays;
        for (const auto& [id, notification] : _book->waiting)
            delays[id] = notification.delay;
        return delays;
    }

    /// On a quest of `seconds` that began `ago` seconds back, dying `diesAfter` seconds into it (never when unset).
    static void sendOnQuest(double seconds, double ago = 0, double diesAfter = 1e15) {
        const auto mercenary = user().mercenaries->addRandomMercenary();
        mercenary->timeToDie = diesAfter;
        mercenary->startQuest(RewardType::Gold, 0, 1, seconds, 1);
        mercenary->lastQuestStartTime -= ago * 1000;
    }

    const std::shared_ptr<ScheduleBook> _book = std::make_shared<ScheduleBook>();
};

}  // namespace

TEST_F(NotificationSchedule, ANewcomerIsCalledBackForTheGoldAndAVeteranNever) {
    EXPECT_EQ(schedule(), (std::map<int, int>{{1, 7200}}));
    EXPECT_EQ(_book->waiting.at(1).title, "Get Your Drell!");

    user().numAscensionsThisTranscension = 2;
    user().persistentVars->cooldownNotificationsEnabled = false;
    EXPECT_TRUE(schedule().empty()) << "a veteran hears only of the boss, and that is switched off";
}

TEST_F(NotificationSchedule, TheFirstReturnAndTheFirstDeathAreEachAnnouncedOnce) {
    sendOnQuest(300);
    sendOnQuest(90);
    sendOnQuest(1, 0.5);  // less than a second left: nothing to wait for
    sendOnQuest(600, 10, 50);
    sendOnQuest(600, 10, 20);  // died 20 s into the quest, that is 10 s from now
    sendOnQuest(600, 30, 20);  // dead already
    EXPECT_EQ(schedule(), (std::map<int, int>{{1, 7200}, {2, 90}, {3, 10}}));
    EXPECT_EQ(_book->waiting.at(3).body, "A mercenary died on their quest!");

    user().persistentVars->mercenaryNotificationsEnabled = false;
    EXPECT_EQ(schedule(), (std::map<int, int>{{1, 7200}}));
}

TEST_F(NotificationSchedule, AQuestTooLongForTheDelayWaitsAsLongAsADelayCan) {
    sendOnQuest(1e12);
    EXPECT_EQ(schedule().at(2), std::numeric_limits<int>::max());
}

}  // namespace ostrevan
