/*
 * Builds a node tree from layout XML. The library keeps the parsed documents for the whole
 * program, while a Builder lives for one tree and owns its scopes. build() sends a tag either to
 * include(), which opens another layout and passes on attributes and children, or to make(), which
 * creates the node, fills it and then applies the common attributes. Filling a clip calls build()
 * again for each child. Attributes from outside are added before those of the layout's root, and
 * so prevail over them.
 */
#include "platform/scene/layout/Layout.h"

#include "platform/io/Files.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Stage.h"
#include "platform/scene/layout/Elements.h"
#include "platform/scene/layout/Expression.h"

#include <deque>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ostrevan {

namespace {

/// The layout whose numbers and strings every other layout can use.
constexpr std::string_view THEME = "Theme";
// Counts nested elements as well as includes, since each goes through build(); it stops a layout
// that includes itself before the stack runs out.
constexpr int MAX_NESTING = 64;

/// The layouts read so far.
class LayoutLibrary {
public:
    /// An empty node when there is no such layout.
    pugi::xml_node find(std::string_view name) {
        // Documents already held come first, so a defined layout hides the file of that name and a
        // file is parsed only once.
        if (const auto found = _documents.find(name); found != _documents.end())
            return found->second.document_element();
        // A missing file is not remembered; the next call looks for it again.
        const std::optional<std::string> xml = readFile(assetPath(fmt::format("layouts/{}.xml", name)));
        return xml ? define(std::string(name), *xml) : pugi::xml_node();
    }

    pugi::xml_node define(const std::string& name, std::string_view xml) {
        pugi::xml_document document;
        // This is a runtime_error, so build() does not catch it and adds no tags to the message.
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
            throw std::runtime_error(
                fmt::format("The layout {} is malformed at byte {}: {}", name, result.offset, result.description()));
        // Stored only after parsing has succeeded, so malformed text leaves the former document in
        // place. Replacing one invalidates the nodes taken from it, so no tree may be under
        // construction from it.
        return (_documents[name] = std::move(document)).document_element();
    }

private:
    std::map<std::string, pugi::xml_document, std::less<>> _documents;
};

/// Elements that a container is to hold, with the scope in which they were written.
struct Content {
    pugi::xml_node parent;
    // Not owned; it points to a scope that the Builder keeps until the tree is finished.
    const LayoutScope* scope;
};

/// The frames of a clip while its children are read.
struct Timeline {
    Clip& clip;
    // The number of the latest frame given out, so the next <frame> gets one more.
    int lastFrame = 0;
    std::optional<int> openFrame = std::nullopt;
    /// Children with an `in` list. They are settled last, since the list may name a label that comes later.
    std::vector<std::pair<NodePtr, std::string>> listed = {};
};

bool isInclude(std::string_view tag) {
    // A capital letter is what tells an included layout from a built-in element.
    return tag[0] >= 'A' && tag[0] <= 'Z';
}

/// "1 4-6 over"
std::vector<int> readFrameList(const Clip& clip, std::string_view list) {
    std::vector<int> frames;
    for (const std::string_view item : splitList(list)) {
        // A label goes before a number and stands for its one frame, even if it contains a hyphen.
        const std::optional<int> labelled = clip.frameOf(item);
        const int first = labelled.value_or(clampToInt32(leadingInteger(item)));
        // For "4-6" the text after the hyphen gives 6. For "4" there is no hyphen, npos + 1 wraps
        // to 0, and the whole item gives 4 again.
        const int last = labelled.value_or(clampToInt32(textToNumber(item.substr(item.find('-') + 1))));
        // Refuses frames below 1 and ranges that run backwards, such as "6-4".
        if (first < 1 || last < first) throw std::invalid_argument(fmt::format("'{}' is no frame", item));
        for (int frame = first; frame <= last; ++frame)
            frames.push_back(frame);
    }
    return frames;
}

/// Makes one tree.
class Builder {
public:
    Builder() {
        // The stage size is set first so that the theme's own values can use it. Without a theme
        // the node is empty and declares nothing.
        _theme.set("stageWidth", Stage::instance().width());
        _theme.set("stageHeight", Stage::instance().height());
        Attributes none;
        declare(_library.find(THEME), none, _theme);
    }

    NodePtr create(std::string_view name, const LayoutArguments& arguments) {
        Attributes attributes;
        // Arguments are read in the theme's scope, so they can use its names but not the layout's
        // own.
        for (const auto& [key, value] : arguments)
            attributes.add(key, value, _theme);
        // The name is taken as a layout here whatever its first letter.
        return build(name, attributes, {}, true);
    }

private:
    /// Follows includes down to a built-in element, gathering attributes and children on the way, and makes that.
    NodePtr build(std::string_view tag, Attributes& attributes, std::vector<Content> contents, bool isLayout) {
        const std::string where = fmt::format("<{}>", tag);
        try {
            if (++_depth > MAX_NESTING) throw std::invalid_argument("it includes itself");
            NodePtr node = isLayout ? include(tag, attributes, std::move(contents)) : make(tag, attributes, contents);
            // Not reached after an exception, which is harmless because the exception ends the
            // whole build and the Builder with it.
            --_depth;
            return node;
        } catch (const std::invalid_argument& error) {
            // Each level adds its tag on the way out, so the message reads as a path, such as
            // "<Menu> <sprite> <text> ...".
            throw std::invalid_argument(where + " " + error.what());
        }
    }

    NodePtr include(std::string_view name, Attributes& attributes, std::vector<Content> contents) {
        const pugi::xml_node root = _library.find(name);
        if (!root) throw std::invalid_argument("there is no such layout");
        // The outer scope is the theme, not the place of the include: a layout sees its own
        // parameters and the theme, and other values must be passed as attributes.
        LayoutScope& scope = _scopes.emplace_back(&_theme);
        // Parameters are taken out of the attributes before the root's are added, so only the
        // remaining ones reach the node.
        declare(root, attributes, scope);
        // What is written inside an include sees that layout's parameters, such as a dialog's size.
        if (!contents.empty()) contents.front().scope = &_scopes.emplace_back(scope.within(*contents.front().scope));

        gather(root, scope, attributes);
        // The layout's own children go in front, so those written inside the include are added
        // after them. The front entry is also the one that the next include rescopes if this root
        // is an include too.
        contents.insert(contents.begin(), {root, &scope});
        NodePtr node = build(root.name(), attributes, std::move(contents), isInclude(root.name()));
        // A name given as an attribute wins; otherwise the innermost include names the node first,
        // and the outer ones leave it so.
        if (node->name().empty()) node->setName(std::string(name));
        return node;
    }

    NodePtr make(std::string_view tag, Attributes& attributes, const std::vector<Content>& contents) {
        const NodePtr node = makeElement(tag, attributes);
        // "show" is read only for a clip, so on any other element it is reported as unread.
        if (auto* clip = dynamic_cast<Clip*>(node.get())) fill(*clip, contents, attributes.text("show"));
        // Follows the filling because anchors and fits measure the children.
        applyCommonAttributes(*node, attributes);
        attributes.expectAllRead();
        return node;
    }

    void fill(Clip& clip, const std::vector<Content>& contents, const std::optional<std::string>& shownFrame) {
        // Frames made from pictures are already there, so after five of them the first <frame> is
        // number 6.
        Timeline timeline{clip, clip.numChildren() > 0 ? clip.totalFrames() : 0};
        for (const Content& content : contents)
            addChildren(timeline, content.parent, *content.scope);
        for (const auto& [child, list] : timeline.listed)
            clip.showOnlyIn(child, readFrameList(clip, list));
        if (!shownFrame) return;
        const std::vector<int> frames = readFrameList(clip, *shownFrame);
        // Keeps the state that "play" has set, and uses only the first frame of the list.
        if (!frames.empty()) clip.isPlaying() ? clip.gotoAndPlay(frames.front()) : clip.gotoAndStop(frames.front());
    }

    void addChildren(Timeline& timeline, const pugi::xml_node& parent, const LayoutScope& scope) {
        for (const pugi::xml_node& element : parent.children()) {
            const std::string_view tag = element.name();
            // Skips comments and text as well as the declarations, which declare() has dealt with.
            if (element.type() != pugi::node_element || tag == "numbers" || tag == "strings") continue;
            Attributes attributes;
            gather(element, scope, attributes);
            // An absent condition lets the element through. A refused one is dropped before it is
            // built, so its content and its other attributes go unchecked.
            if (const auto condition = attributes.text("if"); condition == "" || condition == "0") continue;
            if (tag == "frame")
                addFrame(timeline, element, scope, attributes);
            else if (tag == "repeat")
                addRepeated(timeline, element, scope, attributes);
            else
                addNode(timeline, element, scope, attributes);
        }
    }

    void addNode(Timeline& timeline, const pugi::xml_node& element, const LayoutScope& scope, Attributes& attributes) {
        // Taken before the node is built, since make() would object to it as unread.
        const std::optional<std::string> frames = attributes.text("in");
        const NodePtr node = build(element.name(), attributes, {{element, &scope}}, isInclude(element.name()));
        timeline.clip.addChild(node);
        // An `in` list takes precedence over the enclosing <frame>.
        if (frames)
            timeline.listed.emplace_back(node, *frames);
        else if (timeline.openFrame)
            timeline.clip.showOnlyIn(node, {*timeline.openFrame});
    }

    void addFrame(Timeline& timeline, const pugi::xml_node& element, const LayoutScope& scope, Attributes& attributes) {
        const int frame = ++timeline.lastFrame;
        // Makes even an empty frame count, and never shortens the clip.
        timeline.clip.setTotalFrames(std::max(frame, timeline.clip.totalFrames()));
        if (const auto label = attributes.text("label")) timeline.clip.addLabel(*label, frame);
        attributes.expectAllRead();
        timeline.openFrame = frame;
        addChildren(timeline, element, scope);
        // Later siblings outside a <frame> are then not tied to one.
        timeline.openFrame.reset();
    }

    void addRepeated(Timeline& timeline, const pugi::xml_node& element, const LayoutScope& scope,
                     Attributes& attributes) {
        const std::string counter = attributes.text("index").value_or("i");
        const double count = attributes.number("count").value_or(0);
        attributes.expectAllRead();
        // Zero or less gives no pass, and a fraction rounds up: 2.5 gives the indices 0, 1 and 2.
        for (double index = 0; index < count; ++index) {
            // Each pass needs a scope of its own, because what is built inside keeps pointers to
            // it.
            LayoutScope& inner = _scopes.emplace_back(&scope);
            inner.set(counter, index);
            // The timeline is shared, so a <frame> repeated three times makes three consecutive
            // frames.
            addChildren(timeline, element, inner);
        }
    }

    static void gather(const pugi::xml_node& element, const LayoutScope& scope, Attributes& attributes) {
        for (const pugi::xml_attribute& attribute : element.attributes())
            attributes.add(attribute.name(), attribute.value(), scope);
        // Added last, so a "text" attribute wins over the text between the tags.
        if (const std::string_view text = trim(element.child_value()); !text.empty())
            attributes.add("text", text, scope);
    }

    /// Gives each parameter of a layout its argument, or else its default.
    static void declare(const pugi::xml_node& root, Attributes& arguments, LayoutScope& scope) {
        for (const pugi::xml_node& element : root.children()) {
            const std::string_view tag = element.name();
            if (tag != "numbers" && tag != "strings") continue;
            for (const pugi::xml_attribute& parameter : element.attributes()) {
                // The default has no effect if an argument is present, as the first value holds.
                // Either way there is now a value, so the reads below can be dereferenced, and
                // they use it up.
                arguments.add(parameter.name(), parameter.value(), scope);
                if (tag == "numbers")
                    scope.set(parameter.name(), *arguments.number(parameter.name()));
                else
                    scope.set(parameter.name(), *arguments.text(parameter.name()));
            }
        }
    }

    LayoutLibrary& _library = singleton<LayoutLibrary>();
    LayoutScope _theme;
    // A deque leaves its elements where they are as it grows; a vector would move them and break
    // those pointers.
    std::deque<LayoutScope> _scopes;  // attributes and contents point into it
    int _depth = 0;
};

}  // namespace

ClipPtr Layout::create(std::string_view name, const LayoutArguments& arguments) {
    const NodePtr node = Builder().create(name, arguments);
    if (ClipPtr clip = std::dynamic_pointer_cast<Clip>(node)) return clip;
    // A root that is no clip, such as an image, is wrapped so that callers still get a Clip.
    auto holder = std::make_shared<Clip>();
    holder->addChild(node);
    return holder;
}

bool Layout::exists(std::string_view name) {
    // Reads and keeps the document, so a malformed file throws here instead of giving false.
    return !singleton<LayoutLibrary>().find(name).empty();
}

void Layout::define(const std::string& name, std::string_view xml) {
    singleton<LayoutLibrary>().define(name, xml);
}

}  // namespace ostrevan
