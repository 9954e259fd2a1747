#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/Node.h"

#include <string>
#include <vector>

namespace ostrevan {

class PlayedGame;
class Stage;

/// A scrolling list as it stands on the stage: a node that clips or masks what it holds to a window, and the rows
/// that it holds, hidden ones too, since the scroller counts those.
struct ListOnStage {
    /// A window lower than this is a picture's frame or a bar's fill, not a list.
    static constexpr double MIN_HEIGHT = 150;

    NodePtr window;    ///< the node that clips or masks
    std::string name;  ///< the nearest name above the window, then its own or that of what it holds
    /// What the window shows of the stage, down to the top of the first bar drawn over its foot (a tab bar).
    Rect shown;
    /// Of every row and button that the list holds, hidden or not; a text counts by its letters, not its box.
    double contentTop = 0, contentBottom = 0;
    /// Of the rows and buttons that show.
    double shownTop = 0, shownBottom = 0;
    /// From one row's top to the next one's; a list of one text counts its lines.
    double pitch = 0;

    /// Whether what it holds is longer than what it shows.
    bool scrolls() const { return contentBottom - contentTop > shown.height + 1; }
};

/// The lists that show on the stage, in drawing order. `bars` name what is drawn over the feet of lists.
std::vector<ListOnStage> listsOnStage(const Stage& stage, const std::vector<std::string>& bars);

/// Drags the list up by half its window, from a point low in what it shows of its rows (a list may take touches on
/// its rows only), until drags move it no more: its end pulled past and sprung back, or a list no longer than its
/// window pulled and let go.
void dragToItsEnd(PlayedGame& game, const ListOnStage& list);

/// What is wrong with the lists of the stage once each has been dragged to its end, given the lists as they rested
/// before: what a list holds must come on screen in full, with no more than a row's pitch of bare ground below the
/// last row or button that closes it, and a list no longer than its window must rest where it rested before.
std::vector<std::string> checkListEnds(const Stage& stage, const std::vector<std::string>& bars,
                                       const std::vector<ListOnStage>& atRest);

}  // namespace ostrevan
