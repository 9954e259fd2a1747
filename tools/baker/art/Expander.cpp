/*
 * Turns the XML tree of an art source into finished SVG drawings, one for each frame. `frame`
 * opens a canvas, walks the frame's nodes into it and closes it again. On the way down, `element`
 * decides whether and how often a node is drawn, `evaluate` fills in its attributes and picks a
 * handler, and `place` applies its geometry and ink before running its content. Variables and pen
 * travel in `Scope`, which is copied at each change, so nothing leaks to a sibling. Scopes and
 * content callbacks refer to maps on their callers' stacks, so content must run before the call
 * that made it returns.
 */
#include "art/Expander.h"

#include "art/Canvas.h"
#include "art/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrevan::baker {
namespace {

using Node = pugi::xml_node;

// Ends the recursion of a part that includes itself, which would otherwise use up the stack.
constexpr int deepestNesting = 40;
constexpr int keyFramesShown = 3;
const Matrix mirroring = Matrix::scaling({-1, 1});

/// Attributes that are about an element itself, and so never become variables.
constexpr std::array<std::string_view, 20> reservedNames{
    "x",    "y",    "at",   "rotate", "scale", "zoom", "flip",   "transform", "opacity", "blur",
    "glow", "tint", "gild", "ink",    "shade", "pose", "mirror", "slot",      "if",      "src"};

/// A shape with none of these, and without markings, is plain SVG.
constexpr std::array shapeShorthands{"mat", "outlined", "line", "gloss", "sym", "smooth", "tube", "star", "round"};

/// What an element inherits.
struct Scope {
    // Not owned, and null until `with` is called, so `value` needs a scope that came from `with`.
    const Variables* variables = nullptr;
    Pen pen;
    /// The `<part>` whose children fill the slots, and the scope that it stands in.
    Node caller;
    // Set together with `caller` in `part`, and null outside any part. There `caller` is an empty
    // node, so `slot` finds no content and never follows this pointer.
    const Scope* callerScope = nullptr;
    /// While this is set, shapes are added to it and not drawn.
    Outline* melting = nullptr;
    // Parts entered so far. Slot content keeps the count of the part it fills, so recursion by way
    // of slots is bounded too.
    int nesting = 0;

    // Keeps a pointer to `others`, so the map must outlive the scope, and later changes to it show
    // through. `bothSides`, `repeat` and `frame` rely on that or have to mind it.
    Scope with(const Variables& others) const {
        Scope scope = *this;
        scope.variables = &others;
        return scope;
    }

    // `otherwise` stands in only for a missing variable: one that is set to nothing gives an empty
    // string.
    std::string value(std::string_view name, std::string_view otherwise = {}) const {
        const auto found = variables->find(name);
        return found == variables->end() ? std::string(otherwise) : found->second;
    }
};

// Reserved names are passed over silently: an `x` on a part moves the part once and is not seen by
// the nodes inside it.
void assign(Variables& variables, const std::string& name, const std::string& value) {
    if (std::ranges::count(reservedNames, name) == 0) variables[name] = value;
}

/// Evaluates those of the node's attributes that `attributes` lacks, each seeing the ones before it as variables.
void declare(Node node, Attributes& attributes, Variables& variables) {
    // Without this, a `def`'s own `name` would replace the `name` variable that its content
    // inherits.
    const bool definition = std::string_view(node.name()) == "def";
    for (const auto attribute : node.attributes()) {
        const std::string name = attribute.name();
        // Values already present win, which makes the attributes of a definition defaults: if the
        // `<part>` says w is 30 and the `def` says 10, w stays 30, also for the attributes that
        // the `def` works out from it.
        if (attributes.has(name) || (definition && name == "name")) continue;
        assign(variables, name, attributes.values[name] = substitute(attribute.value(), variables));
    }
}

bool isShown(Node node, const Scope& scope) {
    if (const auto condition = node.attribute("if");
        condition && !holds(substitute(condition.value(), *scope.variables)))
        return false;
    const auto poses = node.attribute("pose");
    if (!poses) return true;
    const std::string list = substitute(poses.value(), *scope.variables);
    const bool listed = std::ranges::count(split(list, " !"), scope.value("pose")) > 0;
    // A leading `!` turns the whole list round: "a b" shows the node in poses a and b, "!a b" in
    // every pose but those two.
    return listed != list.starts_with('!');
}

// The rightmost factor acts first: content is scaled, then turned, then moved, so the offset
// itself is neither scaled nor turned.
Matrix takeMovement(Attributes& attributes, const char* offset, const char* angle, const char* factors) {
    return Matrix::translation(parsePair(attributes.take(offset).value_or("0"))) *
           Matrix::rotation(attributes.takeNumber(angle)) *
           Matrix::scaling(parsePair(attributes.take(factors).value_or("1")));
}

Matrix takePlacement(Attributes& attributes, bool container, Pen& pen) {
    Matrix placement = Matrix::parse(attributes.take("transform").value_or(""));
    // Only containers are moved by `x` and `y`. On a shape such as a rectangle they are its own
    // geometry, and stay among the attributes.
    if (container)
        placement = placement * Matrix::translation({attributes.takeNumber("x"), attributes.takeNumber("y")});
    const double zoom = attributes.takeNumber("zoom", 1);
    // `zoom` scales the content as `scale` does, but is also recorded in the pen, where `scale`
    // leaves no trace except in the matrix.
    pen.zoom *= zoom;
    placement = placement * takeMovement(attributes, "at", "rotate", "scale") * Matrix::scaling({zoom, zoom});
    // The flip is innermost, so it mirrors content about its own origin before any move: with `at`
    // (10, 0), a point at x = 3 goes to -3 and lands at 7.
    return attributes.takeFlag("flip") ? placement * mirroring : placement;
}

// What is not given keeps its inherited value. Taking the attributes also removes them, so code
// that needs to know whether `ink` was written must look before `place` runs.
void takeInk(Attributes& attributes, Pen& pen) {
    pen.ink = attributes.takeNumber("ink", pen.ink);
    pen.shade = attributes.takeNumber("shade", pen.shade);
    pen.inkColour = attributes.take("inkcolor").value_or(pen.inkColour);
}

/// Opacity costs the renderer a whole layer; a shape that is only filled or only stroked can do without.
void cheapenOpacity(Attributes& attributes) {
    // With a `fill-opacity` or `stroke-opacity` already there, the insert below would keep the old
    // value and the opacity just taken would be lost.
    for (const char* name : {"mat", "outlined", "gloss", "fill-opacity", "stroke-opacity"})
        if (attributes.has(name)) return;
    // Half of a stroke lies over the fill, which would show through it if the two were faded
    // separately.
    if (attributes.has("stroke") && !attributes.has("line")) return;
    if (const auto opacity = attributes.take("opacity"))
        attributes.values.insert({{"fill-opacity", *opacity}, {"stroke-opacity", *opacity}});
}

// Replaces the first run of `#` by the number, padded to the run's length: "run##" with 7 gives
// "run07". A longer number is not cut: "run#" with 12 gives "run12". A name without `#` is
// returned unchanged.
std::string numbered(std::string name, int number) {
    const size_t start = name.find('#');
    if (start == name.npos) return name;
    const size_t digits = std::min(name.find_first_not_of('#', start), name.size()) - start;
    return name.replace(start, digits, fmt::format("{:0{}}", number, digits));
}

/// The box and the atlas entry of a frame, without its picture.
Drawing describeFrame(Attributes& attributes, const Scope& scope) {
    Drawing drawing;
    // Read from the variables and not from the attributes, so that a `<frames>` or `<let>` around
    // the frames can set a destination or size for all of them.
    drawing.name = scope.value("name");
    drawing.destination = scope.value("to");
    if (scope.value("size").empty()) throw std::runtime_error("a picture needs a size");
    drawing.size = parsePair(scope.value("size"));
    if (drawing.size.x < 1 || drawing.size.y < 1) throw std::runtime_error("a picture cannot be empty");
    const std::string origin = scope.value("origin", "0");
    drawing.origin = origin == "center" ? drawing.size * 0.5 : parsePair(origin);
    drawing.slice = numbers(scope.value("slice"));
    // One number serves for all four sides, none means no slicing, and any count but one or four
    // is refused.
    if (drawing.slice.size() == 1) drawing.slice.resize(4, drawing.slice[0]);
    if (!drawing.slice.empty() && drawing.slice.size() != 4) throw std::runtime_error("a slice has four insets");
    drawing.trimmed = drawing.slice.empty();
    // Taken from the frame's own attributes, so unlike the size these are not inherited, and being
    // removed they do not also act on the picture.
    drawing.movement = takeMovement(attributes, "move", "turn", "grow");
    drawing.alpha = std::clamp(attributes.takeNumber("alpha", 1), 0.0, 1.0);
    drawing.motion = scope.value("motion", "squash");
    return drawing;
}

Box viewOf(const Drawing& drawing, const Scope& scope) {
    const std::string view = scope.value("view");
    // Puts the origin at (0, 0) of the view: a size of 40 by 60 with a centred origin shows x from
    // -20 to 20 and y from -30 to 30.
    if (view.empty()) return {Point{} - drawing.origin, drawing.size};
    const auto points = parsePoints(view);
    return {points[0], points[1]};
}

/// One copy made by `<repeat>`.
struct Copy {
    Matrix placement;
    std::string word;
};

// The three sources add up: an `n` of 2 with three spots makes five copies. A fraction in `n` is
// cut off and a negative `n` counts as 0.
std::vector<Copy> takeCopies(Attributes& attributes) {
    std::vector<Copy> copies(static_cast<size_t>(std::max(0.0, attributes.takeNumber("n"))));
    for (const std::string& word : split(attributes.take("each").value_or("")))
        copies.push_back({{}, word});
    for (const std::string& spot : split(attributes.take("spots").value_or(""), ";")) {
        const auto values = numbers(spot);
        if (values.size() == 1) throw std::runtime_error("a spot needs x and y");
        if (values.empty()) continue;
        // A spot is x, y, scale and angle, the last two optional: "10 5 2 90" is twice the size,
        // turned by 90 and placed at (10, 5).
        const double scale = values.size() > 2 ? values[2] : 1, angle = values.size() > 3 ? values[3] : 0;
        copies.push_back(
            {Matrix::translation({values[0], values[1]}) * Matrix::rotation(angle) * Matrix::scaling({scale, scale}),
             {}});
    }
    const Point step{attributes.takeNumber("dx"), attributes.takeNumber("dy")};
    const double turn = attributes.takeNumber("turn");
    for (double index = 0; Copy & copy : copies) {
        // The step goes outside the copy's own placement, so `turn` also swings a spot round the
        // common origin. With a `dx` of 30 and a `turn` of 10, the third copy is moved by 60 and
        // turned by 20; the first is left as it was.
        copy.placement = Matrix::translation(step * index) * Matrix::rotation(turn * index) * copy.placement;
        ++index;
    }
    return copies;
}

class Expander {
public:
    explicit Expander(const Studio& studio) : _studio(studio) {}

    std::vector<Drawing> run(Node root, const Scope& scope) {
        // An `<svg>` root is itself a frame. Any other root is an ordinary element that may hold
        // frames further down.
        if (std::string_view(root.name()) == "svg")
            frames(root, scope);
        else
            element(root, scope);
        return std::move(_drawings);
    }

private:
    using Content = std::function<void(const Scope&)>;

    Canvas& canvas() {
        if (!_canvas) throw std::runtime_error("drawn outside any frame");
        return *_canvas;
    }

    void children(Node parent, const Scope& scope) {
        for (const Node child : parent.children())
            element(child, scope);
    }

    Content childrenOf(Node parent) {
        return [this, parent](const Scope& scope) { children(parent, scope); };
    }

    void element(Node node, const Scope& scope) {
        const std::string_view tag = node.name();
        // Text must land in a canvas, so text that stands between frames ends in the error of
        // `canvas`.
        if (node.type() != pugi::node_element) return canvas().text(substitute(node.value(), *scope.variables));
        // Both are reached by other ways: `part` expands a `def`, and `shape` draws `inside`.
        // Visited here, the markings of a union would be melted into its outline.
        if (tag == "def" || tag == "inside") return;
        try {
            if (!isShown(node, scope)) return;
            // Goes ahead of `evaluate` because a frame's attributes must be worked out anew for
            // each index.
            if (tag == "frame") return frames(node, scope);
            const Content once = [&](const Scope& side) { evaluate(node, side); };
            if (holds(substitute(node.attribute("mirror").value(), *scope.variables)))
                bothSides(scope, once);
            else
                once(scope);
        } catch (const std::exception& error) {
            // Each enclosing part and frame puts its label in front, so the message reads as a
            // path: frame "hat": part "brim": a spot needs x and y.
            if (tag != "part" && tag != "frame") throw;
            const char* label = node.attribute(tag == "part" ? "src" : "name").value();
            throw std::runtime_error(fmt::format("{} \"{}\": {}", tag, label, error.what()));
        }
    }

    void evaluate(Node node, const Scope& scope) {
        const std::string_view tag = node.name();
        Attributes attributes;
        if (tag == "let" || tag == "frames") {
            Variables variables = *scope.variables;
            declare(node, attributes, variables);
            return place(attributes, true, scope.with(variables), childrenOf(node));
        }
        for (const auto attribute : node.attributes())
            attributes.values[attribute.name()] = substitute(attribute.value(), *scope.variables);
        for (const char* handled : {"if", "pose", "mirror", "slot"})
            attributes.take(handled);

        // A part places itself, since its definition may still add placing or ink attributes that
        // the caller left out.
        if (tag == "part") return part(node, attributes, scope);
        if (isShape(tag) || tag == "union") return shape(node, attributes, scope);
        const bool container = tag == "g" || tag == "mirror" || tag == "repeat" || tag == "slot";
        // `place` takes `ink` away, so `paint-order` also serves as the mark by which `plain`
        // knows to add the stroke.
        if (tag == "text" && attributes.has("ink")) attributes.values["paint-order"] = "stroke";
        place(attributes, container, scope, [&](const Scope& inner) {
            if (tag == "slot")
                slot(node, attributes.take("name").value_or(""), inner);
            else if (tag == "repeat")
                repeat(node, attributes, inner);
            else if (tag == "mirror")
                styled(attributes, [&] { bothSides(inner, childrenOf(node)); });
            else if (tag == "g")
                styled(attributes, [&] { children(node, inner); });
            else if (tag == "shadow")
                shadow(attributes);
            else
                plain(node, attributes, inner);
        });
    }

    /// Applies the placing, ink and effect attributes, which any element may have, to `content`.
    void place(Attributes& attributes, bool container, Scope scope, const Content& content) {
        takeInk(attributes, scope.pen);
        const Matrix placement = takePlacement(attributes, container, scope.pen);
        transformed(placement, attributes, scope, content);
    }

    void transformed(const Matrix& placement, Attributes& effects, Scope scope, const Content& content) {
        scope.pen.toPicture = scope.pen.toPicture * placement;
        // Content flattened to nothing is not even visited. The absolute value is needed because
        // mirroring makes the determinant negative.
        if (std::abs(scope.pen.toPicture.determinant()) < 1e-6) return;
        // Outside a frame there is no group to open, but the content must still run, as it may
        // hold the frames.
        if (_canvas)
            _canvas->group(placement, scope.pen, effects, [&] { content(scope); });
        else
            content(scope);
    }

    /// Hands the attributes that are left on to the content, as SVG does.
    void styled(const Attributes& attributes, const Canvas::Content& content) {
        // Besides sparing an empty group, this lets a bare `<g>` or `<repeat>` stand outside the
        // frames, where `canvas` would throw.
        if (attributes.values.empty())
            content();
        else
            canvas().element("g", attributes, content);
    }

    // Runs the content twice, the second time mirrored about x = 0. Content can use `side` to undo
    // the mirroring: a shift of 5 times `side` is 5 on the first side, and -5 mirrored back to 5
    // on the other. Both scopes share one map, so the first run must end before `side` changes.
    void bothSides(const Scope& scope, const Content& content) {
        Variables variables = *scope.variables;
        Attributes none;
        variables["side"] = "1";
        content(scope.with(variables));
        variables["side"] = "-1";
        transformed(mirroring, none, scope.with(variables), content);
    }

    void repeat(Node node, Attributes& attributes, const Scope& scope) {
        // Has to be asked before `takeCopies` removes `each`. With words, `var` names the word and
        // the index is always `i`; without them, `var` names the index.
        const bool byWord = attributes.has("each");
        const auto named = attributes.take("var");
        const auto copies = takeCopies(attributes);
        Variables variables = *scope.variables;
        Attributes none;
        styled(attributes, [&] {
            for (size_t i = 0; i < copies.size(); ++i) {
                variables[byWord ? "i" : named.value_or("i")] = std::to_string(i);
                if (byWord) variables[named.value_or("v")] = copies[i].word;
                transformed(copies[i].placement, none, scope.with(variables), childrenOf(node));
            }
        });
    }

    void part(Node node, Attributes& attributes, const Scope& scope) {
        if (scope.nesting > deepestNesting) throw std::runtime_error("includes itself");
        const Node definition = _studio.findPart(attributes.take("src").value_or(""), node);
        // The part starts from all the variables around it; the caller's attributes then override
        // those, and `declare` adds the definition's defaults last.
        Variables variables = *scope.variables;
        for (const auto& [name, value] : attributes.values)
            assign(variables, name, value);
        declare(definition, attributes, variables);

        Scope inner = scope.with(variables);
        inner.caller = node;
        inner.callerScope = &scope;
        ++inner.nesting;
        place(attributes, true, inner, childrenOf(definition));
    }

    void slot(Node node, const std::string& name, const Scope& scope) {
        std::vector<Node> content;
        // A child without a `slot` attribute matches the unnamed slot. Children count before their
        // `if` or `pose` is tested, so a hidden one still keeps the slot's own default content
        // from being drawn.
        for (const Node child : scope.caller.children())
            if (child.attribute("slot").value() == name) content.push_back(child);
        if (content.empty()) return children(node, scope);

        // The content means its own variables, but may use those that only the part sets.
        Variables variables = *scope.callerScope->variables;
        // `insert` leaves existing keys alone: if the caller has w = 30 and the part has w = 10
        // and h = 5, the content sees 30 and 5.
        variables.insert(scope.variables->begin(), scope.variables->end());
        Scope outer = scope.with(variables);
        // Steps out to the enclosing part, so that a slot inside the content is filled from there.
        // Otherwise it could find this same content again, without end.
        outer.caller = scope.callerScope->caller;
        outer.callerScope = scope.callerScope->callerScope;
        for (const Node child : content)
            element(child, outer);
    }

    void shape(Node node, Attributes& attributes, const Scope& scope) {
        const std::string_view tag = node.name();
        // The direct children of a union are the shapes to be joined, so its markings need an
        // element of their own.
        const Node inside = tag == "union" ? node.child("inside") : node;
        const bool marked = !inside.first_child().empty();
        const bool melted = tag == "union" || attributes.has("tube");
        // Noted before `place` takes `ink`, and before `cheapenOpacity`, which must leave an
        // outlined shape alone.
        if (attributes.has("ink")) attributes.values["outlined"] = "1";
        if (!marked) cheapenOpacity(attributes);

        place(attributes, false, scope, [&](const Scope& inner) {
            const bool ours = std::ranges::any_of(shapeShorthands, [&](auto name) { return attributes.has(name); });
            if (!ours && !melted && !marked && !inner.melting) return canvas().element(tag, attributes);

            Outline outline = tag == "union" ? melt(node, inner) : takeOutline(tag, attributes);
            if (inner.melting) {
                // Holds only the transforms met since `melt` reset it, so this brings the outline
                // into the union's own coordinates. The shape's paint and markings are not used.
                outline.transform(inner.pen.toPicture);
                return inner.melting->unite(outline);
            }
            // Markings have outlines of their own, or none: they do not take after the shape.
            Scope markingScope = inner;
            markingScope.pen.ink = scope.pen.ink;
            markingScope.pen.shade = scope.pen.shade;
            const Canvas::Content markings = [&] { children(inside, markingScope); };
            canvas().shape(std::move(outline), melted, inner.pen, attributes, marked ? markings : nullptr);
        });
    }

    Outline melt(Node node, Scope scope) {
        Outline outline;
        scope.melting = &outline;
        // The group around the union already applies its placement; keeping it here would apply it
        // twice.
        scope.pen.toPicture = {};
        children(node, scope);
        return outline;
    }

    void shadow(Attributes& attributes) {
        const double radius = attributes.takeNumber("rx", 100);
        // `insert` keeps a height or fill that the source gives. Otherwise a radius of 50 makes a
        // height radius of 8.5.
        attributes.values.insert(
            {{"rx", numberText(radius)}, {"ry", numberText(radius * 0.17)}, {"fill", "r(ink/.32,ink/.3@.78,ink/0)"}});
        canvas().element("ellipse", attributes);
    }

    void plain(Node node, Attributes& attributes, const Scope& scope) {
        // The stroke is painted first and the fill covers its inner half, hence the doubled width:
        // an ink of 3 gives a stroke of 6, with 3 left showing.
        if (attributes.has("paint-order"))
            attributes.values.insert({{"stroke", scope.pen.inkColour},
                                      {"stroke-width", numberText(2 * scope.pen.ink)},
                                      {"stroke-linejoin", "round"}});
        canvas().element(node.name(), attributes, [&] { children(node, scope); });
    }

    /// A `<frame>`, or the root of a file of one picture: one drawing, or `count` of them.
    void frames(Node node, const Scope& scope) {
        if (_canvas) throw std::runtime_error("lies inside another frame");
        const auto setting = [&](const char* name, const char* otherwise) {
            return static_cast<int>(number(substitute(node.attribute(name).as_string(otherwise), *scope.variables)));
        };
        const int count = setting("count", "1"), first = setting("first", "0");
        for (int index = 0; index < count; ++index) {
            Variables variables = *scope.variables;
            if (node.attribute("count")) {
                variables["f"] = std::to_string(index);
                // `t` stops short of 1, which suits a loop, while `u` reaches it: with four frames
                // `t` is 0, 0.25, 0.5, 0.75 and `u` is 0, 1/3, 2/3, 1. The `max` keeps a single
                // frame from dividing by zero.
                variables["t"] = numberText(double(index) / count);
                variables["u"] = numberText(double(index) / std::max(count - 1, 1));
            }
            Drawing drawing = frame(node, variables, scope);
            // `first` shifts only the number in the name; `f` still counts from 0.
            drawing.name = numbered(drawing.name, first + index);
            // The step is a third of the count, rounded up, so at most three are key frames: 0, 3
            // and 6 of eight, but 0 and 2 of four.
            drawing.keyFrame = index % ((count + keyFramesShown - 1) / keyFramesShown) == 0;
            _drawings.push_back(std::move(drawing));
        }
    }

    Drawing frame(Node node, Variables& variables, const Scope& outer) {
        Attributes attributes;
        declare(node, attributes, variables);
        const Scope scope = outer.with(variables);
        Drawing drawing = describeFrame(attributes, scope);
        // Set after `scope` was made, yet seen through it, as it points to this map. The frame's
        // own attributes are already evaluated and cannot use them.
        variables["W"] = numberText(drawing.size.x);
        variables["H"] = numberText(drawing.size.y);

        _canvas.emplace(_studio.palette(), viewOf(drawing, scope));
        // A frame with `src` acts as a `<part>` too: its attributes become the part's variables
        // and its children fill the slots.
        if (attributes.has("src"))
            part(node, attributes, scope);
        else
            place(attributes, true, scope, childrenOf(node));
        drawing.svg = std::make_shared<std::string>(_canvas->svg());
        drawing.svgDigest = digest(*drawing.svg);
        _canvas.reset();
        return drawing;
    }

    const Studio& _studio;
    // Set only while `frame` is drawing; `frames` takes a set canvas as the sign of a nested
    // frame.
    std::optional<Canvas> _canvas;
    std::vector<Drawing> _drawings;
};

}  // namespace

std::vector<Drawing> expand(const Studio& studio, pugi::xml_node root, const Variables& variables) {
    return Expander(studio).run(root, Scope{}.with(variables));
}

}  // namespace ostrevan::baker
