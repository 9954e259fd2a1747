/*
 * Turns markup into plain text with styled spans, and escapes text for the way back. The reader
 * eats the markup from the front, taking either a whole tag or one character. Tags push and pop
 * styles on a stack, and the running span is ended with the top style before each such change.
 * Spans therefore follow each other without gaps and are never empty, which the binary search in
 * styleAt() builds on.
 */
#include "platform/scene/text/Markup.h"

#include "platform/scene/text/Utf8.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

namespace ostrevan {
namespace {

// The limits keep the work on hostile markup in proportion to its length.
constexpr std::size_t MAX_TAG_LENGTH = 1024;
constexpr std::size_t MAX_NESTING = 32;
constexpr unsigned MAX_FONT_SIZE = 127;

// Used in both directions, by takeByte() and escapeMarkup(), so what one writes the other reads
// back.
constexpr std::pair<std::string_view, char> ENTITIES[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

// Leaves the text untouched when the prefix is missing, so callers can try one prefix after
// another.
bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

void skipBlanks(std::string_view& text) {
    while (skip(text, " ")) {
    }
}

/// Takes the leading letters, in lower case.
std::string takeName(std::string_view& text) {
    std::string name;
    for (; !text.empty() && g_ascii_isalpha(text.front()); text.remove_prefix(1))
        name += g_ascii_tolower(text.front());
    return name;
}

/// Takes one byte, or an entity as the character that it stands for.
char takeByte(std::string_view& text) {
    // The text must not be empty. Each entity is decoded once: "&amp;lt;" gives "&" and then the
    // letters "lt;".
    const char byte = text.front();
    if (byte == '&')
        for (const auto& [entity, character] : ENTITIES)
            if (skip(text, entity)) return character;
    text.remove_prefix(1);
    return byte;
}

// The opening quote decides the closing one, so the other kind may stand inside. The end is looked
// for before decoding, so an entity for a quote does not end the value.
std::optional<std::string> takeQuoted(std::string_view& text) {
    const std::string_view quote = text.starts_with('"') ? "\"" : "'";
    if (!skip(text, quote)) return std::nullopt;
    std::string value;
    while (!skip(text, quote)) {
        if (text.empty()) return std::nullopt;
        value += takeByte(text);
    }
    return value;
}

// Reads the leading digits; without any, or beyond 32 bits, there is no number.
std::optional<std::uint32_t> wholeNumber(std::string_view text, int base) {
    std::uint32_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc()) return std::nullopt;
    return number;
}

// Unknown names and unreadable numbers change nothing: the inherited style stays and the tag still
// counts.
void applyAttribute(SpanStyle& style, std::string_view name, std::string_view value) {
    if (name == "color" && skip(value, "#")) {
        if (const auto color = wholeNumber(value, 16)) style.color = *color & 0xFFFFFF;
    } else if (name == "size") {
        // A size of 0 becomes 1 and 500 becomes 127.
        if (const auto size = wholeNumber(value, 10)) style.size = std::clamp(*size, 1U, MAX_FONT_SIZE);
    } else if (name == "face") {
        style.font = value;
    } else if (name == "href") {
        style.link = value;
    }
}

/// Reads what stands between a tag's name and its ">" into the style; false when that is malformed.
bool readAttributes(std::string_view text, SpanStyle& style) {
    // A lone slash at the end is accepted, as in "<br/>".
    for (skipBlanks(text); !text.empty() && text != "/"; skipBlanks(text)) {
        const std::string name = takeName(text);
        if (name.empty() || !skip(text, "=")) return false;
        const auto value = takeQuoted(text);
        if (!value) return false;
        applyAttribute(style, name, *value);
    }
    return true;
}

class MarkupReader {
public:
    StyledText read(std::string_view markup) && {
        // takeTag() leaves the markup as it was when it returns false, so the "<" is then taken as
        // text and every round moves forward.
        while (!markup.empty())
            if (markup.front() != '<' || !takeTag(markup)) _text.plain += takeByte(markup);
        endSpan();
        return std::move(_text);
    }

private:
    struct OpenTag {
        std::string name;
        SpanStyle style;
    };

    bool takeTag(std::string_view& markup) {
        // A second "<" before any ">" makes the first one text, as in "1 < 2 <b>". A ">" ends the
        // tag even inside quotes, so values need it as an entity.
        const std::size_t end = markup.substr(0, MAX_TAG_LENGTH).find_first_of("<>", 1);
        if (end == std::string_view::npos || markup[end] != '>') return false;
        std::string_view inside = markup.substr(1, end - 1);
        const bool closes = skip(inside, "/");
        const std::string name = takeName(inside);
        if (name != "font" && name != "a" && name != "b" && name != "br") return false;
        // Starts from the innermost open style, so nested tags add to it. It is a copy, and
        // attributes read before a malformed one are dropped with it.
        SpanStyle style = _open.back().style;
        style.bold |= name == "b";
        if (!readAttributes(inside, style)) return false;

        // Must come before the stack changes, as the text so far belongs to the old top style.
        endSpan();
        // The unstyled entry is in the count too, so 32 tags can be open. Deeper ones vanish from
        // the text without effect.
        if (name == "br")
            _text.plain += '\n';
        else if (closes)
            close(name);
        else if (_open.size() <= MAX_NESTING)
            _open.push_back({name, std::move(style)});
        markup.remove_prefix(end + 1);
        return true;
    }

    /// Also closes whatever was left open inside the tag.
    void close(const std::string& name) {
        // With font, a and b open, closing a removes a and b. The first entry has an empty name
        // that no tag matches, so the stack never runs empty; a closing tag without a partner does
        // nothing.
        const auto tag = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
        if (tag != _open.rend()) _open.erase(std::prev(tag.base()), _open.end());
    }

    void endSpan() {
        const std::size_t begin = _text.spans.empty() ? 0 : _text.spans.back().end;
        if (_text.plain.size() > begin) _text.spans.push_back({_text.plain.size(), _open.back().style});
    }

    StyledText _text;
    std::vector<OpenTag> _open{1};  // the first stands for the unstyled text
};

}  // namespace

const SpanStyle& StyledText::styleAt(std::size_t offset) const {
    // Finds the first span that ends after the offset: with ends 3 and 7, offset 3 is in the
    // second. An offset at or past the text's end has no span to return.
    return std::ranges::upper_bound(spans, offset, {}, &TextSpan::end)->style;
}

bool StyledText::hasSameShape(const StyledText& other) const {
    return plain == other.plain && std::ranges::equal(spans, other.spans, [](const TextSpan& a, const TextSpan& b) {
               return a.end == b.end && a.style.size == b.style.size && a.style.font == b.style.font &&
                      a.style.bold == b.style.bold;
           });
}

StyledText parseMarkup(std::string_view markup) {
    return MarkupReader().read(displayableText(markup));
}

StyledText literalText(std::string_view text) {
    StyledText result{displayableText(text), {}};
    // Empty text gets no span, just as in parseMarkup().
    if (!result.plain.empty()) result.spans.push_back({result.plain.size(), {}});
    return result;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // The ampersand is replaced as well, so text that already looks like an entity comes back
        // unchanged.
        const auto* entity = std::ranges::find(ENTITIES, byte, &std::pair<std::string_view, char>::second);
        escaped += entity != std::end(ENTITIES) ? entity->first : std::string_view(&byte, 1);
    }
    return escaped;
}

}  // namespace ostrevan
