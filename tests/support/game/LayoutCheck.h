#pragma once

#include "platform/scene/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace ostrevan {

class Node;
class Stage;

/// What a careful eye finds wrong with the texts on the stage as it stands: a text cut by its box or by the screen,
/// smaller than the smallest readable size, lying on another text or on a button that is not its own, outside the
/// frame of its popup, or hidden by a picture of its own screen.
///
/// Texts and buttons are compared only within one screen. The stage is walked in drawing order, the GPU tree first,
/// and a picture that covers the whole screen (the battle's scenery, a popup's dimming) starts a new screen, since
/// whatever it covers reads as behind. A text that something opaque of another screen hides entirely is not seen at
/// all. Every node that takes a tap counts as a button: one made a button, and one that hears presses or clicks of
/// its own. Nodes named "floaters" (damage and drell numbers), "coins", "flyingIcon" and "console" are passed over
/// with all their children. Texts of a node named "tooltip" (or "overlay_tooltip", as the game's one tooltip is) may
/// cover other texts; the tooltip itself covers no button.
struct LayoutRules {
    /// The smallest size in design points of any shown text, whatever made it small: its format, a scale or
    /// shrinking to fit.
    double minFontSize = 11;

    /// A node that a layout means to break a rule, and why.
    struct Exception {
        std::string node;  ///< its name, or the name of a node that holds it
        std::string reason;
    };
    /// Texts that may be smaller than `minFontSize`.
    std::vector<Exception> smallTexts;
    /// Texts that an opaque picture of their own screen may hide entirely.
    std::vector<Exception> hiddenTexts;
    /// Targets of taps that are the ground of a screen rather than a button on it, such as the area that takes the
    /// taps on a monster: what stands over them covers no button.
    std::vector<Exception> tapGrounds;

    /// A node that is meant to lie on another: a badge on a button, a price on it. A badge (a text) must lie inside
    /// that node, or on its edge by no more than a third of its own size; what stands `inside` (a text, or a
    /// sprite of a picture and a text) inside the node's face, its largest picture, clear of the border.
    struct Overlay {
        std::string node;   ///< the name of the text or sprite that stands on the other
        std::string owner;  ///< the name of the button or text that it stands on
        bool inside = false;
    };
    std::vector<Overlay> overlays;

    /// Bars that hang from the screen's edge, their rim beyond it by design, with nothing to see or press there.
    std::vector<Exception> edgeBars;

    /// The names of bars that scrolled lists pass under, such as a tab bar over the bottom of a panel.
    std::vector<std::string> bars;
    /// The names of lists that scroll past the screen's edge, where their rows are cut as they come and go.
    std::vector<std::string> scrollingLists;

    /// The names of grids of like buttons, such as a row of chests, or of the like buttons themselves without the
    /// number that tells them apart (`slot` for `slot12`), where a tooltip about one of them cannot but stand over
    /// others: it may cover those, and no other button beside them.
    std::vector<std::string> tooltipGrounds;

    /// The names of the layers whose children are popups: each popup is a screen of its own, and what it draws over
    /// the battle's texts stands in front of them.
    std::vector<std::string> screenLayers;

    /// The names of badges that stand on a button's corner as the layout intends (an attention mark): they may
    /// cover the rim of its label.
    std::vector<std::string> badges;
};

struct LayoutReport {
    int textsChecked = 0;
    std::vector<std::string> faults;
};

/// `shows`, when it is given, is what the stage stands for: the name of a node, or a text as it reads, that must be
/// seen in the screen in front. A stage that does not show it is a fault, whatever else it shows.
LayoutReport checkLayout(const Stage& stage, const LayoutRules& rules = {}, const std::string& shows = {});

/// Whether the screen in front shows it: the name of a node, or a text as it reads.
bool showsInFront(const Stage& stage, const std::string& shows);

/// A button of the screen in front that answers a press now, as the check presses it: its names down from the stage,
/// and the middle of what it draws.
struct ButtonInFront {
    std::string path;
    Point centre;
    const Node* node;
    bool onAPopup;  ///< and not on the battle
    /// A text or a list that hears presses to scroll what it shows: a tap on it does nothing, by design.
    bool scrolls;
};
std::vector<ButtonInFront> buttonsInFront(const Stage& stage, const LayoutRules& rules = {});

/// What the stage shows: for each shown node, known by the names down to it, its kind, bounds on the stage rounded
/// to points, alpha, text and a clip's frame. Two stages that look alike to a player give the same. `leaving` and
/// what it holds are left out.
std::map<std::string, std::string> shownFingerprint(const Stage& stage, const Node* leaving = nullptr);

}  // namespace ostrevan
