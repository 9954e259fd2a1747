/*
 * Measures the clipped and masked windows of a stage as scrolling lists: where their contents
 * begin and end, how much of them the window shows, and how far apart their rows stand. The same
 * measurement serves twice, since a list taken at rest is what the drags work on, and
 * checkListEnds measures the stage again afterwards. It pairs the two by the window's pointer, so
 * the lists at rest must be taken before any drag and from the same nodes. Bounds are compared in
 * stage coordinates, with a slack of two units.
 */
#include "support/game/ListEnds.h"

#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "support/game/ShownNodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace ostrevan {
namespace {

/// Rounding, and the row that stands one point under a window's top edge.
constexpr double SLACK = 2;

// Null for a node that is no Sprite, which the callers below treat as a leaf without children.
const Sprite* asSprite(const Node& node) {
    return dynamic_cast<const Sprite*>(&node);
}

/// What a node draws on the stage: a text its letters, a picture its bounds. Nothing for an empty text.
std::optional<Rect> drawnRect(const Node& node) {
    if (const auto* text = dynamic_cast<const TextField*>(&node)) {
        // Line ends after the last line draw nothing.
        const std::string& letters = text->text();
        const auto drawn = letters.find_last_not_of('\n');
        if (drawn == std::string::npos) return std::nullopt;
        // For "Play\n\n" the size is 6 and the last letter stands at 3, which leaves 2 line ends
        // after it.
        const auto emptyLines = static_cast<int>(letters.size() - drawn - 1);
        Rect rect = text->textBounds();
        // The height is shared out evenly among the lines: 4 lines with 2 empty at the end keep
        // half of it. The condition keeps the height from falling to zero or below and rules out a
        // division by zero.
        if (const int lines = text->numLines(); lines > emptyLines)
            rect.height *= static_cast<double>(lines - emptyLines) / lines;
        return text->globalMatrix().apply(rect);
    }
    const Rect rect = node.globalBounds();
    return rect.isEmpty() ? std::nullopt : std::optional(rect);
}

/// The children that draw anything, shown or hidden: a child at alpha 0 only marks a place or takes touches.
std::vector<NodePtr> drawingChildren(const Node& node) {
    std::vector<NodePtr> found;
    if (const Sprite* sprite = asSprite(node))
        for (const NodePtr& child : sprite->children())
            if (child->alpha() > 0) found.push_back(child);
    return found;
}

// A window without a name borrows the first name met on the way down through first children, and
// the nearest named ancestor goes in front. An unnamed window under "shop" whose first child is
// "row1" reads "shop/row1".
std::string nameOf(const Node& window) {
    std::string name = window.name();
    for (const Node* inside = &window; name.empty();) {
        const std::vector<NodePtr> children = drawingChildren(*inside);
        if (children.empty()) break;
        inside = children.front().get();
        name = inside->name();
    }
    if (name.empty()) name = "(a clipped list)";
    for (const Sprite* above = window.parent(); above; above = above->parent())
        if (!above->name().empty()) return above->name() + "/" + name;
    return name;
}

// A vertical range that starts inverted, from plus to minus infinity, so the first rectangle added
// sets both ends and isEmpty() holds until then.
struct Extent {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(const Rect& rect) {
        top = std::min(top, rect.y);
        bottom = std::max(bottom, rect.bottom());
    }
    bool isEmpty() const { return top > bottom; }
};

/// The leaves under `node`, into the extent of all and that of those shown.
void measure(const Node& node, bool isHidden, Extent& all, Extent& shown) {
    // Alpha 0 drops the whole branch from both extents, while a branch that is merely not shown
    // still counts in `all`. That difference lets a caller see contents that exist but are hidden.
    if (node.alpha() <= 0) return;
    isHidden = isHidden || !node.isShown();
    if (const Sprite* sprite = asSprite(node)) {
        for (const NodePtr& child : sprite->children())
            measure(*child, isHidden, all, shown);
    } else if (const auto rect = drawnRect(node)) {
        all.add(*rect);
        if (!isHidden) shown.add(*rect);
    }
}

/// The rows stand in the first container down from the window that holds more than one thing.
double pitchOf(const Node& window) {
    const Node* rows = &window;
    // The descent stops at a lone child that is no Sprite, so `rows` stays its parent and the
    // fallback below can still find it.
    for (std::vector<NodePtr> children = drawingChildren(*rows); children.size() == 1 && asSprite(*children.front());
         children = drawingChildren(*rows))
        rows = children.front().get();

    std::vector<double> tops;
    for (const NodePtr& row : drawingChildren(*rows))
        tops.push_back(row->globalBounds().y);
    std::ranges::sort(tops);
    std::vector<double> steps;
    // Cells side by side have nearly the same top, and their tiny steps are dropped so that a grid
    // counts by its rows: tops 0, 0, 60, 60, 120 give 60 and 60.
    for (std::size_t i = 1; i < tops.size(); ++i)
        if (tops[i] - tops[i - 1] > SLACK) steps.push_back(tops[i] - tops[i - 1]);
    if (!steps.empty()) {
        // The median keeps one odd gap, such as a heading's, from setting the pitch: steps 60, 60,
        // 200 give 60. With an even count the upper of the two middle steps is taken.
        std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2));
        return steps[steps.size() / 2];
    }
    const std::vector<NodePtr> only = drawingChildren(*rows);
    if (only.empty()) return 0;
    // A list that is one long text has no rows to compare, so a line of it serves as the pitch.
    if (const auto* text = dynamic_cast<const TextField*>(only.front().get()))
        return text->textBounds().height / std::max(text->numLines(), 1);
    return only.front()->globalBounds().height;
}

/// Where a finger takes hold of the list: on what it draws, inside the window, as near to three quarters down the
/// window as that is, and across the window's middle where it reaches there. Nothing when the window shows nothing.
std::optional<Point> pressPoint(const Node& window, const Rect& shown) {
    std::vector<Rect> drawn;
    visitShown(window, [&](const Node& node, const std::function<void()>& children) {
        if (!isSeen(node)) return;
        if (asSprite(node)) {
            children();
        } else if (const auto rect = drawnRect(node)) {
            // More than 2 in each direction leaves room for the margin of 1 that `nearest` keeps
            // on every side; std::clamp needs its lower bound not to exceed the upper one.
            if (const Rect inside = rect->intersection(shown); inside.width > 2 && inside.height > 2)
                drawn.push_back(inside);
        }
    });
    if (drawn.empty()) return std::nullopt;
    // The drag goes up by half the window's height, so a hold at three quarters ends at one
    // quarter, still inside. For a window from 100 to 500 that is from 400 to 200.
    const Point wanted{shown.center().x, shown.y + shown.height * 3 / 4};
    const auto nearest = [&](const Rect& rect) {
        return Point{std::clamp(wanted.x, rect.x + 1, rect.right() - 1),
                     std::clamp(wanted.y, rect.y + 1, rect.bottom() - 1)};
    };
    const auto distance = [&](const Rect& rect) {
        const Point at = nearest(rect);
        // Distance sideways weighs a quarter, so a piece 40 to the side at the right height beats
        // one straight above by 20.
        return std::abs(at.y - wanted.y) + std::abs(at.x - wanted.x) / 4;
    };
    return nearest(*std::ranges::min_element(drawn, {}, distance));
}

// Windows and bars share one sequence because their relative drawing order decides which bar
// covers which window; a node may be both.
struct Drawn {
    NodePtr node;
    bool isWindow;
    bool isBar;
};

}  // namespace

std::vector<ListOnStage> listsOnStage(const Stage& stage, const std::vector<std::string>& bars) {
    const Rect screen{0, 0, stage.width(), stage.height()};
    std::vector<Drawn> order;  // the windows and the bars, in drawing order
    visitShown(stage, [&](const Node& node, const std::function<void()>& children) {
        if (!isSeen(node)) return;
        const bool isWindow = node.clipRect() || node.mask();
        const bool isBar = std::ranges::find(bars, node.name()) != bars.end();
        // The shared pointer keeps the node alive beyond the walk and is the identity by which
        // checkListEnds finds the list again.
        if (isWindow || isBar)
            order.push_back({std::const_pointer_cast<Node>(node.shared_from_this()), isWindow, isBar});
        children();
    });

    std::vector<ListOnStage> lists;
    for (auto drawn = order.begin(); drawn != order.end(); ++drawn) {
        if (!drawn->isWindow) continue;
        const Node& window = *drawn->node;
        const Rect frame =
            window.clipRect() ? window.globalMatrix().apply(*window.clipRect()) : window.mask()->globalBounds();
        Rect shown = frame.intersection(screen);
        for (auto later = std::next(drawn); later != order.end(); ++later) {
            // Bars later in the order are drawn over the window, so what it shows ends at their
            // top edge. Each cut narrows `shown` for the next comparison, and the highest such bar
            // wins: a window from 100 to 600 with bars at 540 and 500 ends at 500.
            const Rect bar = later->node->globalBounds();
            if (later->isBar && bar.x < shown.right() && shown.x < bar.right() && bar.y > shown.y &&
                bar.y < shown.bottom())
                shown.height = bar.y - shown.y;
        }
        if (shown.height < ListOnStage::MIN_HEIGHT) continue;

        Extent all, visible;
        if (const Sprite* sprite = asSprite(window))
            for (const NodePtr& child : sprite->children())
                measure(*child, false, all, visible);
        if (all.isEmpty()) continue;
        // With contents but none of them shown, a range of no height at the contents' top replaces
        // the infinities, which would spoil the arithmetic on shownBottom.
        if (visible.isEmpty()) visible = {all.top, all.top};
        lists.push_back({.window = drawn->node,
                         .name = nameOf(window),
                         .shown = shown,
                         .contentTop = all.top,
                         .contentBottom = all.bottom,
                         .shownTop = visible.top,
                         .shownBottom = visible.bottom,
                         .pitch = pitchOf(window)});
    }
    return lists;
}

// Pulls the contents up until two drags in a row move nothing, or until MAX_DRAGS. The visible
// frame stays as measured before the first drag, while the hold is sought anew each time because
// the contents have moved beneath it.
void dragToItsEnd(PlayedGame& game, const ListOnStage& list) {
    constexpr int MAX_DRAGS = 100;
    constexpr double GLIDE_MS = 600;  // long enough to spring back from past the end, too short to rest after a fling
    constexpr double GROWTH_MS = 1000;
    const Node& window = *list.window;
    // Takes in the window itself and its direct children, so it notices a list that moves either
    // one. Rows added or removed change the number of tops, which also counts as movement.
    const auto placeOf = [&window] {
        std::vector<double> tops{window.localToGlobal().y};
        if (const Sprite* sprite = asSprite(window))
            for (const NodePtr& child : sprite->children())
                tops.push_back(child->localToGlobal().y);
        return tops;
    };
    const Rect& shown = list.shown;
    for (int drag = 0, still = 0; drag < MAX_DRAGS && still < 2; ++drag) {
        const std::optional<Point> press = pressPoint(window, shown);
        if (!press) return;
        const std::vector<double> before = placeOf();
        game.drag(*press, {press->x, press->y - shown.height / 2}, 100);
        game.advance(GLIDE_MS);
        const bool moved =
            !std::ranges::equal(before, placeOf(), [](double a, double b) { return std::abs(a - b) < 0.5; });
        still = moved ? 0 : still + 1;
        // The first drag without movement may only mean that more rows are still to come, so the
        // game runs on before a second one confirms the end. Any movement resets the count.
        if (still == 1) game.advance(GROWTH_MS);  // a list that lists more as its rows come into view has grown
    }
}

std::vector<std::string> checkListEnds(const Stage& stage, const std::vector<std::string>& bars,
                                       const std::vector<ListOnStage>& atRest) {
    std::vector<std::string> faults;
    for (const ListOnStage& list : listsOnStage(stage, bars)) {
        const double foot = list.shown.bottom();
        // contentBottom takes in hidden rows too, so a row left unshown below the foot is reported
        // as well. With a foot at 600 and contents down to 640 the message says 40.
        if (list.contentBottom > foot + SLACK)
            faults.push_back(fmt::format("{} at its end holds {:.0f} more below what it shows: its last rows never "
                                         "come on screen",
                                         list.name, list.contentBottom - foot));
        // The minimum keeps the gap at zero when the contents run past the foot. With a foot at
        // 600, shown contents ending at 500 and a pitch of 60, the gap of 100 exceeds 62 and is a
        // fault; a pitch of 120 would let it pass.
        const double bare = foot - std::min(list.shownBottom, foot);
        if (list.scrolls() && bare > list.pitch + SLACK)
            faults.push_back(fmt::format("{} at its end leaves {:.0f} of bare ground below what closes it, more "
                                         "than a row's pitch of {:.0f}",
                                         list.name, bare, list.pitch));
        // A window that was not among the lists at rest has nothing to compare with and is passed
        // over here.
        const auto rested = std::ranges::find(atRest, list.window, &ListOnStage::window);
        if (!list.scrolls() && rested != atRest.end() && std::abs(list.contentTop - rested->contentTop) > SLACK)
            faults.push_back(fmt::format("{} is no longer than its window, yet drags moved it {:.0f} {} from where it "
                                         "rested",
                                         list.name, std::abs(list.contentTop - rested->contentTop),
                                         list.contentTop < rested->contentTop ? "up" : "down"));
    }
    return faults;
}

}  // namespace ostrevan
