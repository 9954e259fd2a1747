/*
 * Plays the games service of iOS on the same `LocalPlayer` account that the Android one uses. It
 * has no signed-in state of its own: being authenticated means that the account has an identity.
 * Scores and achievements go into the account's tables, and the reply comes through the outbox.
 */
#include "platform/native/GamesService.h"
#include "platform/native/local/LocalPlayer.h"
#include "platform/native/local/Outbox.h"

namespace ostrevan {

namespace {

/// The games service of iOS for the one `LocalPlayer`.
class LocalPlayerCenter : public PlayerCenter {
    using Table = LocalPlayer::Table;

    bool isSupported() const override { return true; }
    bool isAuthenticated() const override { return localPlayer().has_value(); }
    std::optional<GamesPlayer> localPlayer() const override { return LocalPlayer::instance().identity(); }
    void authenticate() override {
        _outbox.post([this] { (LocalPlayer::instance().signIn() ? authenticated : notAuthenticated).emit(); });
    }

    void submitScore(const std::string& category, int score) override {
        LocalPlayer::instance().raiseTo(Table::Scores, category, score);
        // The flag tells whether there is an account to write to, not whether the score was a new
        // best: a lower one still reports true.
        _outbox.raise(submitted, Submission::Score, isAuthenticated());
    }
    void submitAchievement(const std::string& achievement, double percent) override {
        // Percentages have a table apart from the steps of the Android service, so the two do not
        // mix.
        LocalPlayer::instance().raiseTo(Table::Percentages, achievement, percent);
        _outbox.raise(submitted, Submission::Achievement, isAuthenticated());
    }
    void showLeaderboard(const std::string& category) override {
        LocalPlayer::instance().show(Table::Scores, category);
    }
    void showAchievements() override { LocalPlayer::instance().show(Table::Percentages); }

    Outbox _outbox;
};

}  // namespace

PlayerCenter& PlayerCenter::standIn() {
    return singleton<LocalPlayerCenter>();
}

}  // namespace ostrevan
