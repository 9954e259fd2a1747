#include "support/game/LayoutCheck.h"

#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ShownNodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <typeinfo>

namespace ostrevan {
namespace {

/// Rounding and the soft edges of letters: what lies closer than this is not yet touching.
constexpr double SLACK = 1.5;
/// A text's extent is its lines' full height; the letters themselves leave this share of the size free above and
/// below.
constexpr double LINE_GAP_SHARE = 0.08;
/// The frame of a row or card: a text that reaches into it touches the border.
constexpr double GROUND_BORDER = 3;
/// A picture at least this opaque hides what it covers.
constexpr double OPAQUE = 0.9;
/// One that covers the screen at least this much starts a new screen.
constexpr double DIMMING = 0.3;
constexpr double WHOLE_WIDTH = 0.95;
constexpr double WHOLE_HEIGHT = 0.85;
/// Texts fainter than this are fading in or out.
constexpr double FAINT = 0.1;
/// How far the soft shadow under a button reaches beyond its face, under a neighbour that stands close by.
constexpr double SHADOW = 10;
/// A window lower than this is a picture's frame or a bar's fill, not a list.
constexpr double MIN_LIST_HEIGHT = 150;

enum class Kind { Text, Button, Cover, Tooltip, Overlay };

struct Item {
    Kind kind;
    const Node* node;
    Rect rect;  // on the stage, cut by the clipping around it
    int group;
    int order;
    int end = 0;  // the order after the last of its descendants
    const TextField* text = nullptr;
    std::vector<const Node*> ancestors;
    bool inTooltip = false;
    const Node* tooltip = nullptr;  // the tooltip that holds it
    const Node* screen = nullptr;   // the popup that holds it; none for the battle
    const Node* window = nullptr;   // the nearest ancestor that clips, as a scrolled list does
    Rect windowRect;
    bool isCut = false;      // partly outside the clipping around it
    bool isScenery = false;  // a picture that covers the whole screen and so begins a screen
};

std::string describe(const Item& item) {
    std::string name = item.text                    ? fmt::format("\"{}\"", item.text->text())
                       : item.kind == Kind::Cover   ? std::string("picture")
                       : item.kind == Kind::Overlay ? std::string("overlay")
                                                    : std::string("button");
    std::string path;
    for (const Node* ancestor : item.ancestors)
        if (!ancestor->name().empty()) path += ancestor->name() + "/";
    return fmt::format("{} ({}{}, at {:.0f},{:.0f} {:.0f}x{:.0f})", name, path,
                       item.node->name().empty() ? "?" : item.node->name(), item.rect.x, item.rect.y, item.rect.width,
                       item.rect.height);
}

bool overlaps(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.width > SLACK && common.height > SLACK;
}

bool inflatedContains(const Rect& outer, const Rect& inner, double by) {
    return inner.x >= outer.x - by && inner.y >= outer.y - by && inner.right() <= outer.right() + by &&
           inner.bottom() <= outer.bottom() + by;
}

bool isAmong(const std::vector<const Node*>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

/// One of the nodes bears one of the names.
bool isNamed(const std::vector<const Node*>& nodes, const std::vector<std::string>& names) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node* node) {
        return std::find(names.begin(), names.end(), node->name()) != names.end();
    });
}

/// The name without the number at its end that tells like nodes apart: "slot" for "slot12".
std::string_view withoutNumber(std::string_view name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

/// The node, or one of those that hold it, bears one of the names but for the number at its end.
bool isNumberedAmong(const Node& node, const std::vector<const Node*>& holders, const std::vector<std::string>& names) {
    const auto isNamed = [&](const Node* some) {
        return std::find(names.begin(), names.end(), withoutNumber(some->name())) != names.end();
    };
    return isNamed(&node) || std::any_of(holders.begin(), holders.end(), isNamed);
}

/// The damage and drell numbers, the coins on the ground and those that fly to their counter, and the console.
bool isExempt(const std::string& name) {
    return name == "floaters" || name == "coins" || name == "flyingIcon" || name == "console";
}

/// The game's one tooltip is an overlay of the UI manager, which names it after its place among the overlays.
bool isTooltipName(const std::string& name) {
    return name == "tooltip" || name == "overlay_tooltip";
}

/// A target of taps: a button of either kit, or anything that hears presses or clicks of its own (the zone tiles).
bool takesTaps(const Node& node) {
    return GpuUIFunctionalityProvider::isButton(node) || UIFunctionalityProvider::isBasicButton(node) ||
           (node.touchable() && node.hearsTaps());
}

/// Where a target of taps answers a press: a sprite that takes the presses on a window of its own (a list that stays
/// put while its rows move) answers there, and not wherever its masked rows reach; anything else, on all it draws.
Rect answeringBounds(const Node& node) {
    const auto sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->hitArea()) return node.globalMatrix().apply(*sprite->hitArea());
    return node.globalBounds();
}

/// A target of taps that answers one now: a button that is not disabled, or a node that hears taps of its own.
bool answersTaps(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (!at->touchable()) return false;
    if (GpuUIFunctionalityProvider::isButton(node))
        return GpuUIFunctionalityProvider::gesture(std::const_pointer_cast<Node>(node.shared_from_this())) != nullptr;
    return node.hearsTaps();
}

/// The node or one that holds it is named among the exceptions.
bool isExcepted(const Node& node, const std::vector<const Node*>& holders,
                const std::vector<LayoutRules::Exception>& exceptions) {
    return std::any_of(exceptions.begin(), exceptions.end(), [&](const LayoutRules::Exception& exception) {
        return exception.node == node.name() || isNamed(holders, {exception.node});
    });
}

/// How opaque a content node is drawn, as far as its own look tells.
double opacityOf(const Node& node, double alpha) {
    if (const auto shape = dynamic_cast<const Shape*>(&node)) return alpha * shape->style().fill.a;
    return alpha;
}

/// Reads the stage once, in drawing order, as it is built; its report then checks what it read.
class Walk {
public:
    Walk(const Stage& stage, const LayoutRules& rules) : _rules(rules), _screen{0, 0, SCREEN_WIDTH, screenHeight()} {
        visitShown(stage, [this](const Node& node, const std::function<void()>& children) { visit(node, children); });
    }

    /// Every fault of what was read; `shows` as `checkLayout` takes it.
    LayoutReport report(const Stage& stage, const std::string& shows) && {
        checkTooltips();
        checkInsideOverlays();
        checkWholeOnScreen();
        checkButtonsApart();
        checkPresses(stage);
        for (const Item& item : _items) {
            if (item.kind != Kind::Text) continue;
            if (isHidden(item)) {
                checkHidden(item);
                continue;
            }
            checkAgainstOthers(item);
            checkGround(item);
            checkCovers(item);
            checkFrame(item);
        }
        if (!shows.empty() && !isShownInFront(shows))
            fault(fmt::format("\"{}\" is not shown in the screen in front", shows));
        return std::move(_report);
    }

private:
    /// What the nodes above the one visited hand down to it.
    struct State {
        double alpha = 1;
        Rect clip{-1e9, -1e9, 2e9, 2e9};
        bool inTooltip = false;
        const Node* tooltip = nullptr;  // the tooltip that holds it
        const Node* popup = nullptr;    // the popup that holds it
        const Node* window = nullptr;   // the nearest ancestor that clips
        Rect windowRect;
    };
    /// A node that clips what it holds to a window high enough for a list, and the window on the stage.
    struct Window {
        const Node* node;
        Rect rect;
    };

    void visit(const Node& node, const std::function<void()>& children) {
        if (isExempt(node.name())) return;
        const State outer = _state;
        State& at = _state;
        at.alpha *= node.alpha();
        if (node.clipRect()) {
            at.clip = at.clip.intersection(node.globalMatrix().apply(*node.clipRect()));
            at.window = &node;
            at.windowRect = at.clip;
            if (at.clip.height >= MIN_LIST_HEIGHT) _windows.push_back({&node, at.clip});
        }
        if (node.mask() && node.mask()->parent()) at.clip = at.clip.intersection(node.mask()->globalBounds());
        if (at.clip.isEmpty()) {
            _state = outer;
            return;
        }

        const std::size_t index = _items.size();
        const bool isSeen = at.alpha > 0;
        const bool isTooltip = isSeen && isTooltipName(node.name());
        if (isTooltip) at.tooltip = &node;
        if (!at.popup && node.parent() && isNamed({node.parent()}, _rules.screenLayers)) at.popup = &node;
        if (isTooltip) add(Kind::Tooltip, node, node.globalBounds().intersection(at.clip));
        at.inTooltip = at.inTooltip || isTooltip;

        if (isSeen &&
            std::any_of(_rules.overlays.begin(), _rules.overlays.end(), [&](const LayoutRules::Overlay& overlay) {
                return overlay.inside && overlay.node == node.name();
            }))
            add(Kind::Overlay, node, node.globalBounds().intersection(at.clip));

        // An invisible area that takes taps is a button all the same: it is where the screen answers a press.
        if (takesTaps(node) && !isExcepted(node, _path, _rules.tapGrounds)) {
            const Rect answering = answeringBounds(node);
            add(Kind::Button, node, answering.intersection(at.clip));
            _items.back().isCut = !inflatedContains(at.clip, answering, SLACK);
        }

        if (const auto text = dynamic_cast<const TextField*>(&node)) {
            visitText(*text, at.alpha, at.clip);
        } else if (dynamic_cast<const Sprite*>(&node)) {
            _path.push_back(&node);
            children();
            _path.pop_back();
        } else if (const double opacity = opacityOf(node, at.alpha); opacity >= DIMMING) {
            const Rect drawn = node.globalBounds().intersection(at.clip);
            const Rect seen = drawn.intersection(_screen);
            const bool isScenery =
                seen.width >= _screen.width * WHOLE_WIDTH && seen.height >= _screen.height * WHOLE_HEIGHT;
            if (isScenery) ++_group;
            if (opacity >= OPAQUE) {
                add(Kind::Cover, node, drawn);
                _items.back().isCut = !inflatedContains(at.clip, node.globalBounds(), SLACK);
                _items.back().isScenery = isScenery;
            }
        }
        for (std::size_t i = index; i < _items.size(); ++i)
            if (_items[i].node == &node) _items[i].end = _order;
        _state = outer;
    }

    void add(Kind kind, const Node& node, Rect rect, const TextField* text = nullptr) {
        _items.push_back({.kind = kind,
                          .node = &node,
                          .rect = rect,
                          .group = _group,
                          .order = ++_order,
                          .text = text,
                          .ancestors = _path,
                          .inTooltip = _state.inTooltip,
                          .tooltip = _state.tooltip,
                          .screen = _state.popup,
                          .window = _state.window,
                          .windowRect = _state.windowRect});
    }

    void visitText(const TextField& text, double alpha, const Rect& clip) {
        if (alpha < FAINT || text.text().find_first_not_of(" \n\t") == std::string::npos) return;
        const Matrix matrix = text.globalMatrix();
        const double scale = std::abs(matrix.apply(Rect{0, 0, 0, 1}).height);
        const double size = text.shownFontSize();
        const double gap = size * LINE_GAP_SHARE;
        Rect letters = text.textBounds();
        // Line breaks at the end of a text, as a header or a block of stats ends with, leave empty lines that hold no
        // letters: the text reaches as far down as its last line with letters.
        const std::string& words = text.text();
        const auto emptyLines = static_cast<int>(std::count(
            words.begin() + static_cast<std::ptrdiff_t>(words.find_last_not_of(" \n\t") + 1), words.end(), '\n'));
        if (const int lines = text.numLines(); emptyLines > 0 && lines > emptyLines)
            letters.height *= static_cast<double>(lines - emptyLines) / lines;
        letters = {letters.x, letters.y + gap, letters.width, std::max(letters.height - 2 * gap, 0.0)};
        if (text.isEditable()) {
            // An input field scrolls its line sideways to follow the caret and draws only what lies in its box: a
            // long name that the player types is not cut, it scrolls. Upright, it is checked as any other text.
            const double left = std::max(letters.x, 0.0);
            letters.width = std::max(std::min(letters.right(), text.boxWidth()) - left, 0.0);
            letters.x = left;
        }
        const Rect onStage = matrix.apply(letters);
        const Rect shown = onStage.intersection(clip);
        if (shown.isEmpty()) return;

        ++_report.textsChecked;
        add(Kind::Text, text, shown, &text);
        Item& item = _items.back();
        item.isCut = !inflatedContains(clip, onStage, SLACK);

        const Rect box{0, 0, text.boxWidth(), text.boxHeight()};
        if (!inflatedContains(box, letters, SLACK))
            fault(fmt::format("cut by its box of {:.0f}x{:.0f}: {}", box.width, box.height, describe(item)));
        // Lists scroll up and down: a row's text that is cut there comes or goes, but one cut at a side is cut.
        const bool scrolls = isNamed(item.ancestors, _rules.scrollingLists);
        if (!inflatedContains(_screen, shown, SLACK) &&
            (!scrolls || shown.x < -SLACK || shown.right() > _screen.width + SLACK))
            fault("cut by the screen: " + describe(item));
        if (item.window && (onStage.x < item.windowRect.x - SLACK || onStage.right() > item.windowRect.right() + SLACK))
            fault("cut by the side of its list: " + describe(item));
        if (size * scale < _rules.minFontSize - 0.01 && !isExcepted(text, item.ancestors, _rules.smallTexts))
            fault(fmt::format("{} {:.1f} points: {}", text.isShrunk() ? "shrunk to" : "set at", size * scale,
                              describe(item)));
    }

    /// Entirely under something opaque that is drawn after it, not among its own parts.
    bool isHidden(const Item& item) const {
        return std::any_of(_items.begin(), _items.end(), [&](const Item& cover) {
            return cover.kind == Kind::Cover && cover.order > std::max(item.order, item.end) &&
                   inflatedContains(cover.rect, item.rect, 0);
        });
    }

    /// A text that its own screen hides is lost to the player, unless the layout means it to be; what another
    /// screen hides is behind that screen.
    void checkHidden(const Item& text) {
        if (isExcepted(*text.node, text.ancestors, _rules.hiddenTexts)) return;
        for (const Item& cover : _items)
            if (cover.kind == Kind::Cover && cover.order > text.order && cover.group == text.group &&
                cover.screen == text.screen && !cover.inTooltip && inflatedContains(cover.rect, text.rect, 0) &&
                !isListEdge(text, cover)) {
                fault(fmt::format("hidden under {}: {}", describe(cover), describe(text)));
                return;
            }
    }

    /// The popup's frame, its largest opaque picture, holds its texts; a text may also stand whole on another of its
    /// pictures drawn before it, as a title on a ribbon. A popup with a picture that covers the whole screen is a
    /// screen of its own, framed by the screen's edges.
    void checkFrame(const Item& text) {
        if (!text.screen || text.inTooltip) return;
        const Item* frame = nullptr;
        bool isOnAPicture = false;
        for (const Item& cover : _items) {
            if (cover.kind != Kind::Cover || cover.screen != text.screen || cover.inTooltip) continue;
            if (cover.isScenery) return;
            if (!frame || cover.rect.width * cover.rect.height > frame->rect.width * frame->rect.height) frame = &cover;
            isOnAPicture = isOnAPicture || (cover.order < text.order && inflatedContains(cover.rect, text.rect, 0));
        }
        if (frame && !isOnAPicture && !inflatedContains(frame->rect, text.rect, SLACK))
            fault(fmt::format("outside the frame {} of its popup: {}", describe(*frame), describe(text)));
    }

public:
    /// Something of that name, or a text that reads so, seen in the last screen drawn.
    bool isShownInFront(const std::string& shows) const {
        return std::any_of(_items.begin(), _items.end(), [&](const Item& item) {
            const bool isIt = item.node->name() == shows || isNamed(item.ancestors, {shows}) ||
                              (item.text && item.text->text() == shows);
            return isIt && item.group == _group && !item.rect.isEmpty() && !isHidden(item);
        });
    }

private:
    /// Something opaque drawn between the two covers the place where they meet, outside `except`'s own parts.
    bool isParted(const Item& under, const Item& over, const Item* except) const {
        const Rect common = under.rect.intersection(over.rect);
        return std::any_of(_items.begin(), _items.end(), [&](const Item& cover) {
            return cover.kind == Kind::Cover && cover.order > under.order && cover.order < over.order &&
                   !(except && cover.order > except->order && cover.order <= except->end) &&
                   inflatedContains(cover.rect, common, 0);
        });
    }

    /// A scrolled list passes under the bars at its edges.
    bool isListEdge(const Item& row, const Item& other) const {
        return row.window && other.order > row.order && !isAmong(other.ancestors, row.window) &&
               isNamed(other.ancestors, _rules.bars);
    }

    const LayoutRules::Overlay* overlayOf(const Item& text) const {
        for (const LayoutRules::Overlay& overlay : _rules.overlays)
            if (!overlay.inside && overlay.node == text.node->name()) return &overlay;
        return nullptr;
    }

    /// A text written on a picture of its own row or card (the picture under its middle, drawn before it by a
    /// sprite that holds it) keeps inside that picture, clear of its border.
    void checkGround(const Item& text) {
        if (text.isCut) return;  // a row that scrolls out of its list is cut with its ground
        const Point middle = text.rect.center();
        const Item* ground = nullptr;
        for (const Item& cover : _items) {
            if (cover.order > text.order) break;
            if (cover.kind != Kind::Cover || !cover.rect.contains(middle) || cover.ancestors.empty() ||
                !isAmong(text.ancestors, cover.ancestors.back()))
                continue;
            ground = &cover;
        }
        // A panel's or the screen's ground, or one that a list cuts, has no border to keep off.
        if (!ground || ground->isCut || ground->rect.width >= _screen.width * WHOLE_WIDTH) return;
        const Rect inside =
            Rect::fromEdges(ground->rect.x + GROUND_BORDER, ground->rect.y + GROUND_BORDER,
                            ground->rect.right() - GROUND_BORDER, ground->rect.bottom() - GROUND_BORDER);
        if (!inflatedContains(inside, text.rect, 0))
            fault(fmt::format("on the border of its ground {}: {}", describe(*ground), describe(text)));
    }

    /// The face of a button: the largest opaque picture among its parts, or all of it when it has none.
    Rect faceOf(const Item& owner) const {
        Rect face = owner.rect;
        double largest = 0;
        for (const Item& part : _items)
            if (part.kind == Kind::Cover && part.order > owner.order && part.order <= owner.end &&
                part.rect.width * part.rect.height > largest) {
                largest = part.rect.width * part.rect.height;
                face = part.rect;
            }
        return face;
    }

    void checkOverlay(const Item& text, const Item& owner, const LayoutRules::Overlay&) {
        if (!inflatedContains(owner.rect, text.rect, text.text->shownFontSize() / 3))
            fault(fmt::format("off its owner {}: {}", describe(owner), describe(text)));
    }

    /// What stands inside a button stays inside its face.
    void checkInsideOverlays() {
        for (const Item& placed : _items) {
            if (placed.kind != Kind::Overlay || placed.rect.isEmpty()) continue;  // scrolled out of sight
            const auto rule =
                std::find_if(_rules.overlays.begin(), _rules.overlays.end(), [&](const LayoutRules::Overlay& overlay) {
                    return overlay.inside && overlay.node == placed.node->name();
                });
            for (const Item& owner : _items) {
                if (owner.kind == Kind::Overlay || owner.group != placed.group || owner.node->name() != rule->owner ||
                    owner.isCut)
                    continue;
                const Rect face = faceOf(owner);
                const Rect inside = Rect::fromEdges(face.x + GROUND_BORDER, face.y + GROUND_BORDER,
                                                    face.right() - GROUND_BORDER, face.bottom() - GROUND_BORDER);
                if (!inflatedContains(inside, placed.rect, 0))
                    fault(fmt::format("{} is not inside the face of {}", describe(placed), describe(owner)));
            }
        }
    }

    void checkAgainstOthers(const Item& text) {
        const LayoutRules::Overlay* overlay = overlayOf(text);
        for (const Item& other : _items) {
            if (other.group != text.group || &other == &text || !overlaps(text.rect, other.rect)) continue;
            if (isListEdge(text, other)) continue;
            if (overlay && other.node->name() == overlay->owner) {
                checkOverlay(text, other, *overlay);
                continue;
            }
            // A tooltip may cover other texts, but its own keep clear of each other.
            const bool isTooltipped = text.inTooltip || other.inTooltip;
            if (other.kind == Kind::Text && other.order > text.order &&
                (!isTooltipped || text.tooltip == other.tooltip) && !isHidden(other) && !isParted(text, other, nullptr))
                fault(fmt::format("lies on {}: {}", describe(text), describe(other)));
            if (other.kind == Kind::Button && !text.inTooltip && other.node != text.node &&
                !isAmong(text.ancestors, other.node))
                checkButton(text, other);
        }
    }

    /// Partly under a picture of its own screen that is drawn after it: cut, as a player sees it. What another
    /// screen draws over it is that screen standing in front, and a list's rows pass under the bars at its edges.
    void checkCovers(const Item& text) {
        for (const Item& cover : _items) {
            if (cover.kind != Kind::Cover || cover.order <= text.order || cover.group != text.group ||
                cover.screen != text.screen || cover.inTooltip || !overlaps(cover.rect, text.rect) ||
                inflatedContains(cover.rect, text.rect, 0) || isListEdge(text, cover) ||
                isNamed(cover.ancestors, _rules.badges) || isNamed({cover.node}, _rules.badges))
                continue;
            if (text.window && !isAmong(cover.ancestors, text.window)) continue;  // over the list, from outside it
            fault(fmt::format("partly under {}: {}", describe(cover), describe(text)));
            return;
        }
    }

    void checkButton(const Item& text, const Item& button) {
        if (button.order < text.order) {
            // A button drawn first in the text's own row or panel, that the text lies on whole, is the ground that it
            // was written on, as a row that opens a page when it is tapped.
            const Node* holder = button.ancestors.empty() ? nullptr : button.ancestors.back();
            if (holder && isAmong(text.ancestors, holder) && inflatedContains(button.rect, text.rect, 0)) return;
            if (isParted(button, text, &button)) return;
        } else if (button.screen != text.screen || isParted(text, button, nullptr)) {
            // What a screen in front covers, its buttons as its frame, is behind that screen.
            return;
        }
        fault(fmt::format("lies on the button {}: {}", describe(button), describe(text)));
    }

    void checkTooltips() {
        for (const Item& tooltip : _items) {
            if (tooltip.kind != Kind::Tooltip) continue;
            for (const Item& button : _items)
                if (button.kind == Kind::Button && button.group == tooltip.group && !button.inTooltip &&
                    !isNumberedAmong(*button.node, button.ancestors, _rules.tooltipGrounds) &&
                    overlaps(tooltip.rect, button.rect) && !isParted(button, tooltip, &button))
                    fault(fmt::format("a tooltip {} covers the button {}", describe(tooltip), describe(button)));
        }
    }

    /// A list's rows pass its window's edges, and those of the screen where the list is named as scrolling past it:
    /// up and down, never at the sides.
    bool isInsideTheScreen(const Item& item) const {
        if (inflatedContains(_screen, item.rect, SLACK) || isExcepted(*item.node, item.ancestors, _rules.edgeBars))
            return true;
        return isNamed(item.ancestors, _rules.scrollingLists) && item.rect.x >= -SLACK &&
               item.rect.right() <= _screen.width + SLACK;
    }

    /// Every button, and every picture of a popup (its frame, its icons), lies whole inside the screen: what the
    /// screen cuts cannot be seen or pressed. A list's window may cut them; the screen may not.
    void checkWholeOnScreen() {
        for (const Item& item : _items) {
            const bool isPopupPicture = item.kind == Kind::Cover && item.screen && !item.isScenery;
            if ((item.kind != Kind::Button && !isPopupPicture) || item.rect.isEmpty()) continue;
            if (!isInsideTheScreen(item)) fault("cut by the screen: " + describe(item));
            // A list scrolls up and down: what it cuts at a side, where its window meets the screen's edge, is cut.
            const Rect whole = item.node->globalBounds();
            if (item.kind == Kind::Button && item.window &&
                (whole.x < item.windowRect.x - SLACK || whole.right() > item.windowRect.right() + SLACK))
                fault("cut by the side of its list: " + describe(item));
        }
    }

    /// What answers a press at a point of the stage, on each tree: the innermost node of the path under it that
    /// takes taps, since a press goes to both trees and the innermost button gets a tap. Null for a tree that has
    /// none there, or that takes no input.
    static std::array<const Node*, 2> answersAt(const Stage& stage, Point point) {
        std::array<const Node*, 2> answers{};
        const SpritePtr roots[] = {stage.gpuRoot(), stage.classicRoot()};
        for (std::size_t tree = 0; tree < 2; ++tree) {
            const SpritePtr& root = roots[tree];
            if (!root->touchable() || !root->visible()) continue;
            for (const Node* node = root->hitTest(root->globalToLocal(point)).get(); node; node = node->parent())
                if (answersTaps(*node)) {
                    answers[tree] = node;
                    break;
                }
        }
        return answers;
    }

    /// The topmost node under the point on a tree, whether it answers or not.
    static const Node* landsOn(const Stage& stage, Point point, std::size_t tree) {
        const SpritePtr& root = tree == 0 ? stage.gpuRoot() : stage.classicRoot();
        return root->hitTest(root->globalToLocal(point)).get();
    }

    static bool isUnderATooltip(const Node* node) {
        for (; node; node = node->parent())
            if (isTooltipName(node->name())) return true;
        return false;
    }

    static bool isWithin(const Node* node, const Node& holder) {
        for (; node; node = node->parent())
            if (node == &holder) return true;
        return false;
    }

    static std::size_t treeOf(const Stage& stage, const Node& node) {
        return isWithin(&node, *stage.classicRoot()) ? 1 : 0;
    }

    /// The screen that stands in front: the last popup drawn, since popups stand before the battle's own layers, or
    /// the battle (null) when none is open.
    const Node* frontScreen() const {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item)
            if (!item->inTooltip && item->screen) return item->screen;
        return nullptr;
    }

    /// Presses the stage, through its own picking, where the player would: at the middle of what each button of
    /// the screen in front draws, on every row of its lists, and all over the popup in front. Picking changes
    /// nothing, so the moment stands as it was.
    void checkPresses(const Stage& stage) {
        const Node* front = frontScreen();
        for (const auto& [item, centre] : buttonsInFront(stage)) {
            const Item& button = *item;
            const std::size_t tree = treeOf(stage, *button.node);
            const std::array<const Node*, 2> answers = answersAt(stage, centre);
            if (!answers[tree])
                fault(fmt::format("a press on it lands on {} and answers with nothing: {}",
                                  nameOf(landsOn(stage, centre, tree)), describe(button)));
            else if (!isWithin(answers[tree], *button.node))
                fault(fmt::format("a press on it answers for {}: {}", nameOf(answers[tree]), describe(button)));
            // A tap ground hears what stands on it and tells for itself (the monster's tap area passes over a press
            // on the buttons of the battle's other tree).
            if (const Node* through = answers[1 - tree];
                through && !isWithin(through, *button.node) && !isExcepted(*through, {}, _rules.tapGrounds))
                fault(fmt::format("a press on it reaches {} too: {}", nameOf(through), describe(button)));
        }
        for (const Window& window : _windows)
            if (isWithinScreen(window.node, front)) checkRows(stage, window);
        if (front) checkPopupHoldsItsPresses(stage, *front);
    }

public:
    /// The buttons of the screen in front that answer a press now, each with the middle of what it draws, where a
    /// player would press it: not those of a tooltip, those hidden, those too small to press apart from their
    /// shadow, nor those that a tooltip stands over (a press there goes to the tooltip).
    std::vector<std::pair<const Item*, Point>> buttonsInFront(const Stage& stage) const {
        std::vector<std::pair<const Item*, Point>> buttons;
        const Node* front = frontScreen();
        for (const Item& button : _items) {
            if (button.kind != Kind::Button || button.group != _group || button.screen != front || button.inTooltip ||
                !answersTaps(*button.node) || isHidden(button))
                continue;
            const Rect drawn = button.rect.intersection(_screen);
            if (drawn.width < 2 * SHADOW || drawn.height < 2 * SHADOW) continue;
            if (isUnderATooltip(landsOn(stage, drawn.center(), treeOf(stage, *button.node)))) continue;
            buttons.emplace_back(&button, drawn.center());
        }
        return buttons;
    }

    static std::string nameOf(const Node* node) {
        if (!node) return "nothing";
        std::string path = node->name().empty() ? "?" : node->name();
        for (const Node* above = node->parent(); above; above = above->parent())
            if (!above->name().empty()) path = above->name() + "/" + path;
        return path;
    }

private:
    static bool isWithinScreen(const Node* node, const Node* screen) { return screen ? isWithin(node, *screen) : true; }

    /// The rows of a list stand in the first container down from its window that holds more than one of them.
    static std::vector<const Node*> rowsOf(const Node& window) {
        const auto rowsIn = [](const Node& holder) {
            std::vector<const Node*> rows;
            if (const auto sprite = dynamic_cast<const Sprite*>(&holder))
                for (const NodePtr& child : sprite->children())
                    if (child->isShown() && (dynamic_cast<const Sprite*>(child.get()) || takesTaps(*child)))
                        rows.push_back(child.get());
            return rows;
        };
        std::vector<const Node*> rows = rowsIn(window);
        while (rows.size() == 1 && dynamic_cast<const Sprite*>(rows.front()))
            rows = rowsIn(*rows.front());
        return rows;
    }

    /// A press at the middle of what a row shows in its window answers for that row, or for none: never for
    /// another row of the list.
    void checkRows(const Stage& stage, const Window& window) {
        std::vector<const Node*> rows = rowsOf(*window.node);
        std::erase_if(rows, [&](const Node* row) {
            return std::ranges::any_of(
                _rules.overlays, [&](const LayoutRules::Overlay& overlay) { return overlay.node == row->name(); });
        });
        if (rows.size() < 2) return;
        for (const Node* row : rows) {
            // A sliver at the window's edge may be no more than the row's shadow, under its neighbour's face.
            const Rect shown = row->globalBounds().intersection(window.rect).intersection(_screen);
            if (shown.width < 2 * SHADOW || shown.height < 2 * SHADOW) continue;
            const Node* answer = answersAt(stage, shown.center())[treeOf(stage, *row)];
            for (const Node* other : rows)
                if (other != row && isWithin(answer, *other)) {
                    fault(fmt::format("a press on the row {} at {:.0f},{:.0f} answers for the row {} ({})", nameOf(row),
                                      shown.center().x, shown.center().y, nameOf(other), nameOf(answer)));
                    break;
                }
        }
    }

    /// A press anywhere on a popup, on its frame or on the dimming around it, goes to the popup: never to the
    /// battle or a screen below it.
    void checkPopupHoldsItsPresses(const Stage& stage, const Node& popup) {
        constexpr double STEP = 24;
        const Rect area = popup.globalBounds().intersection(_screen);
        for (double y = area.y + STEP / 2; y < area.bottom(); y += STEP)
            for (double x = area.x + STEP / 2; x < area.right(); x += STEP)
                for (const Node* answer : answersAt(stage, {x, y}))
                    if (answer && !isWithin(answer, popup)) {
                        fault(fmt::format("a press on the popup {} at {:.0f},{:.0f} reaches {} below it",
                                          nameOf(&popup), x, y, nameOf(answer)));
                        return;
                    }
    }

    /// Two buttons never overlap, whatever their labels do: a press where they meet would answer for one of them
    /// only. A button may hold another, or be the ground that another of its own row stands on whole, as a row that
    /// opens a page bears the buttons on it; the rows of a list pass under the bars at its edge; and the soft shadow
    /// under a button may reach under its neighbour by `SHADOW`.
    void checkButtonsApart() {
        const auto isGroundOf = [](const Item& ground, const Item& button) {
            const Node* holder = ground.ancestors.empty() ? nullptr : ground.ancestors.back();
            return ground.order < button.order && holder && isAmong(button.ancestors, holder) &&
                   inflatedContains(ground.rect, button.rect, SLACK);
        };
        for (const Item& one : _items) {
            if (one.kind != Kind::Button) continue;
            for (const Item& other : _items) {
                if (other.kind != Kind::Button || other.order <= one.order || other.group != one.group ||
                    other.screen != one.screen || other.inTooltip != one.inTooltip ||
                    isAmong(other.ancestors, one.node) || isAmong(one.ancestors, other.node))
                    continue;
                const Rect common = one.rect.intersection(other.rect);
                if (common.width <= SHADOW || common.height <= SHADOW || isGroundOf(one, other) ||
                    isListEdge(one, other) || isListEdge(other, one) || isParted(one, other, &one))
                    continue;
                fault(fmt::format("the button {} overlaps the button {}", describe(one), describe(other)));
            }
        }
    }

    void fault(std::string text) { _report.faults.push_back(std::move(text)); }

    const LayoutRules& _rules;
    const Rect _screen;
    State _state;
    std::vector<Window> _windows;
    std::vector<Item> _items;
    std::vector<const Node*> _path;
    LayoutReport _report;
    int _group = 0;
    int _order = 0;
};

}  // namespace

LayoutReport checkLayout(const Stage& stage, const LayoutRules& rules, const std::string& shows) {
    return Walk(stage, rules).report(stage, shows);
}

bool showsInFront(const Stage& stage, const std::string& shows) {
    return Walk(stage, {}).isShownInFront(shows);
}

std::vector<ButtonInFront> buttonsInFront(const Stage& stage, const LayoutRules& rules) {
    std::vector<ButtonInFront> buttons;
    const Walk walk(stage, rules);
    for (const auto& [item, centre] : walk.buttonsInFront(stage)) {
        const auto text = dynamic_cast<const TextField*>(item->node);
        const auto sprite = dynamic_cast<const Sprite*>(item->node);
        const bool scrolls =
            (text && !text->isEditable()) || (sprite && (sprite->hitArea() || sprite->clipRect() || sprite->mask()));
        buttons.push_back({Walk::nameOf(item->node), centre, item->node, item->screen != nullptr, scrolls});
    }
    return buttons;
}

std::map<std::string, std::string> shownFingerprint(const Stage& stage, const Node* leaving) {
    std::map<std::string, std::string> shown;
    // A node is known by the names down to it, each with its count among the like-named children before it.
    std::vector<std::pair<std::string, std::map<std::string, int>>> path{{"", {}}};
    visitShown(stage, [&](const Node& node, const std::function<void()>& children) {
        const int count = path.back().second[node.name()]++;
        if (&node == leaving) return;
        std::string key = path.back().first + "/" + node.name() + (count > 0 ? fmt::format("#{}", count) : "");
        const Rect bounds = node.globalBounds();
        std::string look = fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f} {:.2f}", typeid(node).name(), bounds.x, bounds.y,
                                       bounds.width, bounds.height, node.alpha());
        if (const auto text = dynamic_cast<const TextField*>(&node)) look += " \"" + text->text() + "\"";
        if (const auto clip = dynamic_cast<const Clip*>(&node)) look += fmt::format(" frame {}", clip->currentFrame());
        shown.emplace(key, std::move(look));
        path.emplace_back(std::move(key), std::map<std::string, int>{});
        children();
        path.pop_back();
    });
    return shown;
}

}  // namespace ostrevan
