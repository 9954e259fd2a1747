/*
 * Shows styled text in a box and lays it out lazily. Setters change the content, format or box and
 * drop what depends on the change: the layout together with the glyph run, or the glyph run alone.
 * Measuring and drawing ask `layout`, which runs `layOut` if none is kept; that breaks the lines
 * and shrinks the letters when a fit is set. `textArea` places the result for drawing, measuring
 * and link clicks alike, so that they agree on where the text lies.
 */
#include "platform/scene/text/TextField.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/text/GlyphRun.h"
#include "platform/scene/text/Shaper.h"
#include "platform/scene/text/TextEditor.h"

#include <cairo.h>

#include <cmath>

namespace ostrevan {
namespace {

constexpr double MIN_FONT_SIZE = 1;
constexpr double MAX_FONT_SIZE = 1000;
/// Shrinking a text down to this share of its size looks better than breaking a word in two.
constexpr double SMALLEST_SHARE_FOR_WHOLE_WORDS = 0.6;
// Keeps a text that fits exactly from shrinking over a rounding error.
constexpr double ROUNDING_SLACK = 1e-6;
constexpr double INPUT_MARGIN = 4;
constexpr double BORDER_WIDTH = 1;

// `fmax` also turns a size that is not a number into the smallest one.
TextFormat withUsableSize(TextFormat format) {
    format.size = std::fmin(std::fmax(format.size, MIN_FONT_SIZE), MAX_FONT_SIZE);
    return format;
}

// Copies the format with one member changed, so that the small setters can leave it to `setFormat`
// to see what is out of date.
template <class T>
TextFormat with(TextFormat format, T TextFormat::*member, T value) {
    format.*member = std::move(value);
    return format;
}

// Compares what the layout depends on. A member that affects line breaks or measures must be
// listed here, or `setFormat` would keep a stale layout.
bool hasSameShape(const TextFormat& a, const TextFormat& b) {
    return a.font == b.font && a.size == b.size && a.bold == b.bold && a.wrap == b.wrap && a.leading == b.leading;
}

void drawBox(DrawList& list, const DrawState& state, const Rect& box, const TextFormat& format) {
    const auto fill = [&](const Rect& place, std::uint32_t rgb) {
        list.addFill(state, place, Color::fromRgb(rgb), Color::fromRgb(rgb));
    };
    if (format.background) fill(box, *format.background);
    if (!format.border) return;
    fill({0, 0, box.width, BORDER_WIDTH}, *format.border);
    fill({0, box.height - BORDER_WIDTH, box.width, BORDER_WIDTH}, *format.border);
    fill({0, 0, BORDER_WIDTH, box.height}, *format.border);
    fill({box.width - BORDER_WIDTH, 0, BORDER_WIDTH, box.height}, *format.border);
}

}  // namespace

void setTextLanguage(std::string_view code) {
    singleton<Shaper>().setLanguage(code);
}

TextField::TextField(double width, double height, TextFormat format, std::string_view text)
    : _content(literalText(text)), _format(withUsableSize(std::move(format))), _box{width, height},
      _glyphs(std::make_unique<GlyphRun>()) {}

// Stands here because the header only declares the classes that the `unique_ptr`s own.
TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    setContent(literalText(text));
}

void TextField::setHtmlText(std::string_view markup) {
    setContent(parseMarkup(markup));
    const bool hasLink = std::ranges::any_of(_content.spans, [](const TextSpan& s) { return !s.style.link.empty(); });
    // One connection serves all later texts too, as `followLink` emits nothing where there is no
    // link.
    if (hasLink && !_linkListener.isConnected())
        _linkListener = events().click.connect([this](const MouseEvent& event) { followLink(event.position); });
}

void TextField::setContent(StyledText content) {
    // Done even for equal content, because it also moves the caret to the end.
    if (_editor) _editor->setText(content.plain);
    if (content == _content) return;
    // Must be compared before `_content` is replaced. Content of the same shape keeps the layout
    // and an earlier `shrinkToFit`; just the glyph run is renewed.
    if (!content.hasSameShape(_content)) {
        _fitOnce.reset();
        invalidateLayout();
    }
    _content = std::move(content);
    _glyphs->invalidate();
}

void TextField::setFormat(TextFormat format) {
    format = withUsableSize(std::move(format));
    if (!hasSameShape(format, _format)) invalidateLayout();
    // These move or redraw the glyphs without changing a line break, so the layout can stay.
    if (format.align != _format.align || format.outline != _format.outline) _glyphs->invalidate();
    _format = std::move(format);
}

void TextField::setFont(std::string font) {
    setFormat(with(_format, &TextFormat::font, std::move(font)));
}

void TextField::setBold(bool bold) {
    setFormat(with(_format, &TextFormat::bold, bold));
}

void TextField::setAlign(HAlign align) {
    setFormat(with(_format, &TextFormat::align, align));
}

void TextField::setVAlign(VAlign align) {
    _format.vAlign = align;
}

void TextField::setWrap(bool wrap) {
    setFormat(with(_format, &TextFormat::wrap, wrap));
}

void TextField::setOutline(std::optional<TextOutline> outline) {
    setFormat(with(_format, &TextFormat::outline, outline));
}

void TextField::setFontSize(double size) {
    // Dropping a size set by markup has to invalidate by itself: `setFormat` sees no change if the
    // format already has the new size.
    for (TextSpan& span : _content.spans)
        if (std::exchange(span.style.size, std::nullopt)) invalidateLayout();
    if (std::exchange(_fitOnce, std::nullopt)) invalidateLayout();
    setFormat(with(_format, &TextFormat::size, size));
}

void TextField::setTextColor(std::uint32_t rgb) {
    for (TextSpan& span : _content.spans)
        if (std::exchange(span.style.color, std::nullopt)) _glyphs->invalidate();
    _format.color = rgb;
}

void TextField::setWidth(double width) {
    if (std::exchange(_box.x, width) != width) invalidateLayout();
}

void TextField::setHeight(double height) {
    // The height enters the layout only through a fit.
    if (std::exchange(_box.y, height) != height && activeFit()) invalidateLayout();
}

void TextField::setAutoSize(AutoSize autoSize) {
    if (std::exchange(_autoSize, autoSize) != autoSize) invalidateLayout();
}

void TextField::shrinkToFit(TextFit fit) {
    if (std::exchange(_fitOnce, fit) != fit) invalidateLayout();
}

void TextField::setAutoFit(std::optional<TextFit> fit) {
    if (std::exchange(_autoFit, fit) != fit) invalidateLayout();
}

double TextField::textWidth() const {
    return layout().width;
}

double TextField::textHeight() const {
    // An empty text has no height, so a box that follows its text closes up.
    return text().empty() ? 0 : layout().height;
}

Rect TextField::textBounds() const {
    const Rect area = textArea();
    return {area.x + (area.width - textWidth()) * shareBefore(_format.align), area.y, textWidth(), textHeight()};
}

namespace {

/// How high an "x" of the line's first face stands above the baseline, unhinted. A bitmap font has no faces: its small
/// letters are taken as half its size.
double xHeightOf(const TextLine& line, double fontSize) {
    const auto glyph = std::ranges::find_if(line.glyphs, [](const PlacedGlyph& placed) { return placed.face; });
    if (glyph == line.glyphs.end()) return fontSize / 2;
    // Measured at one size and scaled, as the glyphs are drawn.
    constexpr double MEASURING_SIZE = 256;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(context, glyph->face);
    cairo_set_font_size(context, MEASURING_SIZE);
    cairo_text_extents_t extents{};
    cairo_text_extents(context, "x", &extents);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // The bearing is negative above the baseline: -128 measured at 256 gives 10 for a glyph of
    // size 20.
    return -extents.y_bearing * glyph->size / MEASURING_SIZE;
}

}  // namespace

std::vector<TextField::LineBox> TextField::lineBoxes() const {
    const Rect area = textArea();
    std::vector<LineBox> lines;
    for (const TextLine& line : layout().lines)
        lines.push_back({.bounds = {area.x + TextLayout::indent(line, _format.align, area.width), area.y + line.top,
                                    line.width, line.height},
                         .baseline = area.y + line.baseline,
                         .xHeight = xHeightOf(line, layout().fontSize)});
    return lines;
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines.size());
}

double TextField::shownFontSize() const {
    return layout().fontSize;
}

bool TextField::isShrunk() const {
    return layout().fontSize < layout().unshrunkFontSize;
}

Rect TextField::contentBounds() const {
    // Sides that follow the text need the layout. `layOut` therefore works from `_box` and must
    // not call this, or the two would call each other without end.
    return {0, 0, _autoSize == AutoSize::Both ? textWidth() : _box.x,
            _autoSize == AutoSize::None ? _box.y : textHeight()};
}

Rect TextField::textArea() const {
    const Rect box = contentBounds();
    const TextLayout& text = layout();
    // A text higher than its box gives a negative difference and starts above it: 60 in a box of
    // 40, with a share of one half, starts at -10.
    if (!_editor) return {0, (box.height - text.height) * shareBefore(_format.vAlign), box.width, text.height};
    // A line that has outgrown an input field starts at its left edge and scrolls, whatever the alignment.
    return {INPUT_MARGIN, _editor->isMultiline() ? INPUT_MARGIN : (box.height - text.height) / 2,
            std::max(box.width - 2 * INPUT_MARGIN, text.width), text.height};
}

void TextField::invalidateLayout() {
    _layout.reset();
    _glyphs->invalidate();
}

const TextLayout& TextField::layout() const {
    if (!_layout) layOut();
    return *_layout;
}

void TextField::layOut() const {
    // Takes off the same margins as `textArea` does, so that wrapped lines fill the area they are
    // aligned in.
    const double width = _box.x - (_editor ? 2 * INPUT_MARGIN : 0);
    const bool wraps = _editor ? _editor->isMultiline() : _format.wrap && _autoSize != AutoSize::Both;
    // Smaller letters break as full-size ones do in a wider box.
    const auto layoutFor = [&](double scale) {
        // At a scale of 0.5, a box 100 wide wraps at 200, and the final `scale` brings the lines
        // back to 100.
        return TextLayout::of(_content, _format, wraps ? std::optional(width / scale) : std::nullopt);
    };
    TextLayout result = layoutFor(1);
    result.unshrunkFontSize = result.fontSize;

    if (const auto fit = activeFit(); fit && !text().empty()) {
        const double fullSize = result.fontSize;
        const auto fits = [&](double scale) {
            // A broken word counts as too wide until the letters are down to the share: a text of
            // 20 goes on shrinking to 12, and from there on the break is accepted.
            const bool isTooWide = result.width * scale * fit->factor > width + ROUNDING_SLACK ||
                                   (result.breaksAWord && scale > SMALLEST_SHARE_FOR_WHOLE_WORDS);
            const bool isTooHigh = result.height * scale * fit->factor > _box.y + ROUNDING_SLACK;
            // A side that follows the text grows with it, so it is not tested.
            return !(fit->width && isTooWide && _autoSize != AutoSize::Both) &&
                   !(fit->height && isTooHigh && _autoSize == AutoSize::None);
        };
        // Never above the full size, so that a fit cannot enlarge a small text.
        const double smallest = std::min(fullSize, std::max(fit->smallest, MIN_FONT_SIZE));
        double size = fullSize;
        while (size > smallest && !fits(size / fullSize)) {
            // From 20.5 the steps are 19, 18 and so on. The last is cut off at `smallest`, which
            // ends the loop.
            size = std::max(std::floor(size) - 1, smallest);
            // Smaller letters leave room for more in a line, so wrapped text is broken anew. Text
            // without wrapped lines has nothing to gain and is just scaled.
            if (result.isWrapped) result = layoutFor(size / fullSize);
        }
        // `size` is that of the largest letters, and the others shrink in proportion. Both sizes
        // are set after the loop, because a new layout may have replaced the first one and
        // `isShrunk` compares them.
        result.scale(size / fullSize);
        result.fontSize = size;
        result.unshrunkFontSize = fullSize;
    }
    _layout = std::make_unique<TextLayout>(std::move(result));
}

void TextField::draw(DrawList& list, const DrawState& state) const {
    // Rows that are scrolled out of sight are not even laid out. The margin allows for text that spills over.
    const double margin = 4 * _format.size;
    // A box with a side that follows its text cannot be tested here, since its extent is not known
    // before the layout.
    if (_autoSize == AutoSize::None && !_layout &&
        !state.clip.intersects(state.matrix.apply(Rect{-margin, -margin, _box.x + 2 * margin, _box.y + 2 * margin})))
        return;

    drawBox(list, state, contentBounds(), _format);
    if (_editor) return drawEditable(list, state);
    if (text().empty()) return;
    const Rect area = textArea();
    // The text can be larger than the box or lie outside it, so the second test uses the text's
    // own place.
    const Rect inked = Rect{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    if (state.clip.intersects(state.matrix.apply(inked.united(textBounds()))))
        _glyphs->draw(list, state, {area.x, area.y}, {layout(), _content, _format, area.width});
}

Point TextField::toLayoutSpace(Point stagePosition) const {
    const Rect area = textArea();
    // The line is found by `y` first, because each line has its own indent. The resulting `x`
    // counts from the start of that line, as a glyph's `left` does.
    Point point = globalToLocal(stagePosition) - Point{area.x, area.y} + _scroll;
    point.x -= TextLayout::indent(layout().lineAt(point.y), _format.align, area.width);
    return point;
}

void TextField::followLink(Point stagePosition) {
    const Point point = toLayoutSpace(stagePosition);
    const TextLine& line = layout().lineAt(point.y);
    for (const PlacedGlyph& glyph : line.glyphs) {
        if (!Rect{glyph.left, line.top, glyph.advance, line.height}.contains(point)) continue;
        // A copy, because a listener may replace the text and its spans. Nothing of the layout is
        // read after the signal, and the first glyph under the point ends the search, with or
        // without a link.
        const std::string link = _content.styleAt(glyph.begin).link;
        if (!link.empty()) linkClicked.emit(link);
        return;
    }
}

}  // namespace ostrevan
