#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

/// What markup lays over a field's own format; whatever is unset stays the field's.
struct SpanStyle {
    std::optional<std::uint32_t> color;
    std::optional<double> size;
    std::string font;
    bool bold = false;
    std::string link;

    bool operator==(const SpanStyle&) const = default;
};

/// A stretch of text that begins where the span before it ends.
struct TextSpan {
    std::size_t end = 0;  ///< byte offset
    SpanStyle style;

    bool operator==(const TextSpan&) const = default;
};

/// Displayable text (see Utf8.h), covered without gaps by its spans.
struct StyledText {
    std::string plain;
    std::vector<TextSpan> spans;

    /// The style of the character at a byte offset inside the text.
    const SpanStyle& styleAt(std::size_t offset) const;
    /// True when the two differ in colours and links at most.
    bool hasSameShape(const StyledText& other) const;

    bool operator==(const StyledText&) const = default;
};

/// Reads `<font color='#rrggbb' size='14' face='name'>`, `<a href='address'>`, `<b>`, `<br>` and the entities
/// `&lt;`, `&gt;`, `&amp;`, `&quot;` and `&apos;`. Any other "<" or "&" is text, so reading never fails.
StyledText parseMarkup(std::string_view markup);

/// The text as it stands, in one unstyled span.
StyledText literalText(std::string_view text);

/// Makes text that a player or a server wrote safe to put into markup: it will be shown exactly as it is.
std::string escapeMarkup(std::string_view text);

}  // namespace ostrevan
