#pragma once

#include "support/game/LayoutCheck.h"
#include "support/game/Play.h"

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ostrevan {

class GpuUI;
class PopupManager;

/// A stage height and a language that the layout is checked in.
struct LayoutCase {
    Device device;
    const char* language;
};

/// For the test's name in reports.
inline void PrintTo(const LayoutCase& layoutCase, std::ostream* out) {
    *out << (layoutCase.device == Device::Desktop ? "853" : "1136") << " in " << layoutCase.language;
}

/// The four cases: both heights, in English and in the test language, whose every text is a third longer.
std::vector<LayoutCase> everyLayoutCase();
std::string layoutCaseName(const LayoutCase& layoutCase);

#define LAYOUT_CASES(suite)                                                                                            \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        AllCases, suite, testing::ValuesIn(everyLayoutCase()),                                                         \
        [](const testing::TestParamInfo<LayoutCase>& info) { return layoutCaseName(info.param); })

/// Drags every list on the stage up until it shows its last rows, so that what a list holds further down is checked
/// too, and fails where a list's end is not what a player should see there (`checkListEnds`), with a picture of the
/// stage named after the moment.
void dragListsToTheirEnds(PlayedGame& game, const std::string& moment = "lists");

/// Checks one game's stage at the moments that a test names, and that it found texts to check at all.
class LegibleStage {
public:
    LegibleStage(PlayedGame& game, LayoutCase layoutCase) : _game(game), _case(layoutCase) {}
    ~LegibleStage();
    LegibleStage(const LegibleStage&) = delete;
    LegibleStage& operator=(const LegibleStage&) = delete;

    /// From the next launch on, the game speaks the case's language.
    void speakFromNextLaunch();
    /// Fails with every fault of the stage as it stands, named after the moment and the case, and when the stage
    /// does not show what the moment `shows` in its screen in front: the name of a node, or a text as it reads. A
    /// failing moment leaves a picture of itself in the test's output folder, and so does every moment while
    /// OSTREVAN_LAYOUT_SHOTS is set.
    void expectLegible(const std::string& moment, const std::string& shows);

private:
    PlayedGame& _game;
    LayoutCase _case;
    int _textsChecked = 0;
};

/// The game launched in the case's language, with ways into its screens.
class LayoutPlay : public testing::TestWithParam<LayoutCase>, public PlayedGame {
protected:
    LayoutPlay() : PlayedGame(GetParam().device) {}

    /// Launches, speaks the case's language, and closes what greets the player.
    void launchInLanguage();

    PopupManager& popups();
    GpuUI& hud();
    /// Far into a long game: every tab offered, every skill and card, numbers with the largest suffixes.
    void arrangeLateGame();
    /// Closes every popup of both hosts, the tooltip and the sheet of the phone services' stand-ins, and lets their
    /// closing end.
    void closeAll();
    /// The place to tap the monster, wherever the stage's height puts it.
    Point monster();
    /// Taps the monster five times a second until `done`.
    void tapMonsterUntil(const std::function<bool()>& done, int maxTaps = 2000);

    void expectLegible(const std::string& moment, const std::string& shows) { _stage.expectLegible(moment, shows); }

    /// A moment of the game: what it shows in front once it has settled (as `LegibleStage::expectLegible` takes
    /// it), and how to bring it about.
    /// A button of a moment, pressed by its name, and what the screen in front then shows (as `shows` is named):
    /// the dialog that the button names.
    struct Press {
        std::string button;
        std::string answer;
    };
    struct Moment {
        std::string name;
        std::string shows;
        std::function<void()> bringAbout;
        double settleMs = 1000;
        /// Each is pressed on the moment brought about afresh, after the moment has been checked.
        std::vector<Press> presses = {};
        /// The moment that shows the same buttons, when this one is that moment with more of its lists in view: a
        /// button that one has pressed is not pressed again.
        std::string sameButtonsAs = {};
    };
    /// Each moment in turn, then each of its presses, with every popup closed after each; then every button of each
    /// popup in front, pressed (`expectEveryPressAnswers`).
    void expectLegible(const std::vector<Moment>& moments);
    /// The moments again, each with its lists dragged to their ends.
    std::vector<Moment> scrolledToTheirEnds(std::vector<Moment> moments);
    /// The moments under other names, for a later state of the game.
    static std::vector<Moment> renamed(std::vector<Moment> moments, const std::string& prefix);
    /// The moments of both, to be checked in one go, so that the presses after them come after every check.
    static std::vector<Moment> joined(std::vector<Moment> first, std::vector<Moment> then);

private:
    /// The buttons of the popup in front, or of the open tab panel where no popup is open: not the battle's own.
    std::vector<ButtonInFront> buttonsToPress();
    /// Closes every popup and the open tab, then brings the moment about and lets it settle. False where it does not
    /// come about as it did, after an earlier press changed the game for good (a Transcend, a salvage).
    bool bringAboutAfresh(const Moment& moment);
    /// What the stage shows and the player's record as it would be saved, each part by its name.
    using Fingerprint = std::map<std::string, std::string>;
    Fingerprint fingerprint(const Node* leaving = nullptr);
    /// Presses each of the moments' `buttons`, each on its moment brought about afresh, and fails where nothing at
    /// all changed, on the stage or in the record, but what changes by itself as time goes on. The like buttons of
    /// a list's rows are pressed on the first row that shows them, and a moment with its lists at their ends presses
    /// only what the moment at rest did not.
    void expectEveryPressAnswers(const std::vector<Moment>& moments,
                                 const std::vector<std::vector<ButtonInFront>>& buttons);

    LegibleStage _stage{*this, GetParam()};
    /// The buttons pressed so far, by their moment and their names down from the stage.
    std::set<std::pair<std::string, std::string>> _pressed;
    /// Moments that an earlier press changed for good, so that they no longer come about as they did, and buttons
    /// that it moved or took away.
    int _changedForGood = 0;
};

}  // namespace ostrevan
