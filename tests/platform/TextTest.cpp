/*
 * Checks text from markup to pixels: parsing into styled spans, wrapping and fitting, glyph
 * choice, drawing, and then the fields built on top of it for input, scrolling and the log. The
 * Markup tests call the parser directly, while the TextFields tests put real fields on a test
 * scene and drive them with simulated taps, keys and drags. Drawing is judged from screenshots,
 * where extentOf finds the box of one exact colour, so those tests give each part its own colour.
 */
#include "platform/runtime/Log.h"
#include "platform/scene/LogViewer.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/GlyphAtlas.h"
#include "platform/scene/text/ScrollingText.h"
#include "platform/scene/text/TextField.h"
#include "support/scene/TestScene.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// WHITE also serves as the mask in extentOf that strips the top byte, leaving only the colour for
// comparison.
constexpr std::uint32_t WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

/// The box round the pixels of exactly that colour.
Rect extentOf(const Bitmap& picture, std::uint32_t rgb) {
    std::optional<Rect> extent;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((picture.at(x, y) & WHITE) == rgb) {
                const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
                // The first match starts the box and later ones widen it: pixels (3,4) and (5,4)
                // give x 3, y 4, width 3, height 1.
                extent = extent.value_or(pixel).united(pixel);
            }
    // A colour that is nowhere in the picture gives an empty box, which callers test with isEmpty.
    return extent.value_or(Rect{});
}

TEST(Markup, ShowsWhateverIsNotAKnownTagOrEntityAsItIs) {
    // Known tags vanish in either case and with either quote, entities are decoded once (&amp;amp;
    // becomes &amp;), and a tag whose quote never closes stays as text. The last sample passes its
    // length of 11 because it contains a zero byte, at which a plain C string would end.
    for (const auto& [markup, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<font color='#ff0000'>1,234&</font> < 5<", "1,234& < 5<"},
             {"<FONT size=\"14\">12<</FONT><br/>&lt;b&gt; &amp;amp; &x;", "12<\n<b> &amp; &x;"},
             {"<img src='x'><font color='open>a</b></a>", "<img src='x'><font color='open>a"},
             {std::string("a\r\nb\rc\0\x07\xff\xe2\x82", 11), "a\nb\nc\uFFFD\uFFFD\uFFFD"}})
        EXPECT_EQ(parseMarkup(markup).plain, shown) << markup;

    // Escaped text must come back unchanged as one green span; if its closing tag took effect, the
    // span would end early.
    const std::string hostile = "</font><a href='x'>&lt;\"<br>";
    const StyledText text = parseMarkup("<font color='#00ff00'>" + escapeMarkup(hostile) + "</font>");
    EXPECT_EQ(text, (StyledText{hostile, {{hostile.size(), {.color = GREEN}}}}));
}

TEST(Markup, TheInnerStyleHoldsUntilItsTagCloses) {
    // Each span holds the offset where it ends, so a, b, c and d end at 1, 2, 3 and 4. The size
    // 999 is cut to 127 and inherited by the inner font. The first closing font tag also ends the
    // b left open inside it, so c is red and no longer bold.
    const StyledText text = parseMarkup("<font color='#ff0000' size='999'>a<font color='#0000FF'><b>b</font>c</font>d");
    EXPECT_EQ(text.spans, (std::vector<TextSpan>{{1, {.color = RED, .size = 127}},
                                                 {2, {.color = BLUE, .size = 127, .bold = true}},
                                                 {3, {.color = RED, .size = 127}},
                                                 {4, {}}}));
}

class TextFields : public SceneTest {
protected:
    TextFieldPtr field(double width, double height, const TextFormat& format, std::string_view text = {}) {
        return classicRoot().add<TextField>(width, height, format, text);
    }

    // The tap gives the field the focus, without which typeText and pressKey would not reach it.
    TextFieldPtr focusedInput(EditOptions options) {
        auto input = field(200, 40, {.size = 20, .color = WHITE});
        input->makeEditable(options);
        tap(input);
        return input;
    }
};

TEST_F(TextFields, WrapsAndGrowsWithItsText) {
    const auto text = field(100, 10, {.size = 20, .leading = 5}, "Several short words\nand more");
    EXPECT_EQ(text->numLines(), 4);
    EXPECT_LE(text->textWidth(), 100);
    EXPECT_EQ(text->height(), 10);
    text->setAutoSize(AutoSize::Height);
    // Four lines of 25 with a leading of 5 in the three gaps between them make 115.
    EXPECT_EQ(text->height(), 4 * 25 + 3 * 5);
    text->setAutoSize(AutoSize::Both);
    // Once the width may grow too, only the newline in the text still breaks it.
    EXPECT_EQ(text->numLines(), 2);
    EXPECT_GT(text->width(), 150);
}

TEST_F(TextFields, ShrinksToTheLargestSizeThatFits) {
    const auto text = field(100, 25, {.size = 20}, "A label that is too long");
    text->shrinkToFit({.factor = 1.06});
    const double size = text->shownFontSize();
    EXPECT_LE(text->textWidth() * 1.06, 100);
    EXPECT_LE(text->textHeight() * 1.06, 25);
    // One size more must overflow in width or height, which proves that the size found was the
    // largest.
    text->setFontSize(size + 1);
    EXPECT_TRUE(text->textWidth() * 1.06 > 100 || text->textHeight() * 1.06 > 25);

    text->setFontSize(20);
    // This fits once only: the text set next is shown at the full 20 again, whereas setAutoFit
    // below keeps fitting after each change of text or size.
    text->shrinkToFit();
    text->setText("Another label that is too long");
    EXPECT_EQ(text->shownFontSize(), 20);

    text->setAutoFit();
    text->setHeight(100);
    text->setText("Einstellungen");
    EXPECT_EQ(text->numLines(), 1);
    text->setHtmlText("<font size='14'>OK</font>");
    EXPECT_EQ(text->shownFontSize(), 14);
    // A box with no room at all ends at size 1, not at zero.
    text->setSize(0, 0);
    EXPECT_EQ(text->shownFontSize(), 1);
    // No further than it is asked to go, even where the text then overflows.
    text->setAutoFit(TextFit{.smallest = 11});
    EXPECT_EQ(text->shownFontSize(), 11);
}

TEST_F(TextFields, IsDrawnAlignedWithItsColoursOutlineAndShadow) {
    const auto text = field(300, 200,
                            {.size = 60,
                             .color = WHITE,
                             .bold = true,
                             .align = HAlign::Center,
                             .vAlign = VAlign::Center,
                             .outline = TextOutline{.color = BLUE},
                             .shadow = TextShadow{.color = GREEN, .offset = {0, 5}}});
    text->setHtmlText("H<font color='#ff0000'>H</font>");
    const Bitmap picture = screenshot();
    // One H is white and the other red, so the whole word is the union of both boxes.
    const Rect letters = extentOf(picture, WHITE).united(extentOf(picture, RED));
    EXPECT_LT((letters.center() - Point{150, 100}).length(), 2);
    EXPECT_NEAR(letters.height, 0.714 * 60, 1);  // the height of the capitals in Noto Sans
    EXPECT_GT(extentOf(picture, RED).x, 150);
    EXPECT_NEAR(extentOf(picture, BLUE).height, letters.height + 13, 2);
    // The shadow is the outlined shape moved down by 5, so its lower edge lies exactly that far
    // below the blue one.
    EXPECT_EQ(extentOf(picture, GREEN).bottom(), extentOf(picture, BLUE).bottom() + 5);

    text->setTextColor(RED);
    // With the base colour red as well, the red box must now cover both letters in their old
    // place.
    EXPECT_EQ(extentOf(screenshot(), RED), letters);
}

TEST_F(TextFields, EveryScriptOfTheCataloguesHasItsGlyphsInEveryFace) {
    for (const char* font : {Fonts::BODY, Fonts::HEADING, Fonts::MONOSPACE})
        for (const char* sample : {"Işığı", "Привет", "สวัสดี", "こんにちは", "英雄們", "안녕", "مرحبا"}) {
            const TextLayout layout = TextLayout::of(literalText(sample), {.font = font}, std::nullopt);
            ASSERT_FALSE(layout.lines.at(0).glyphs.empty());
            // Glyph 0 is by convention a font's sign for a missing character, so an id of 0 means
            // that the face chosen cannot show the letter.
            for (const PlacedGlyph& glyph : layout.lines[0].glyphs)
                EXPECT_TRUE(glyph.face && glyph.id != 0) << sample << " in " << font;
        }
}

TEST_F(TextFields, TheHeadingFaceSlashesItsZeroSoThatItIsNeverTheLetterO) {
    std::string marks;
    const TextLayout layout = TextLayout::of(literalText("1,000O 0"), {.font = Fonts::HEADING}, std::nullopt);
    for (const PlacedGlyph& glyph : layout.lines.at(0).glyphs)
        marks += glyph.isSlashedZero ? '/' : '.';
    // One mark for each glyph, the space included: 1 and the comma are plain, the three zeros
    // slashed, O and the space plain, the last zero slashed.
    EXPECT_EQ(marks, "..///../");
    EXPECT_FALSE(TextLayout::of(literalText("0"), {}, std::nullopt).lines.at(0).glyphs.at(0).isSlashedZero)
        << "the body face's zero is narrow enough";

    // The ring of the letter is hollow in the middle; the zero's slash crosses it there.
    for (const auto& [letter, isHollow] : {std::pair{"O", true}, {"0", false}}) {
        const auto text =
            field(200, 200, {.font = Fonts::HEADING, .size = 120, .color = WHITE, .outline = TextOutline{}}, letter);
        const Bitmap picture = screenshot();
        const Point middle = extentOf(picture, WHITE).center();
        const std::uint32_t there = picture.at(static_cast<int>(middle.x), static_cast<int>(middle.y));
        // The letter is white, so any one channel tells whether the middle is filled; the lowest
        // byte is used, and below 0x80 counts as hollow.
        EXPECT_EQ((there & 0xFF) < 0x80, isHollow) << letter << " shows " << std::hex << there << " in its middle";
        // Otherwise the O would still be on the stage when the zero is drawn and measured.
        text->removeFromParent();
    }
}

TEST_F(TextFields, AllFieldsShareOneSheetAndSurviveItsExchange) {
    field(100, 30, {.size = 24, .color = RED, .outline = TextOutline{}}, "Steady");
    const auto churning = field(600, 600, {.color = WHITE}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Moves the large field clear of the steady one, which is only 30 high.
    churning->setY(200);
    const Rect steady = extentOf(screenshot(), RED);
    ASSERT_FALSE(steady.isEmpty());
    // Each size needs its own glyphs for 26 letters, which fills the sheet until it has been
    // exchanged; the limit on size ends the loop even if that never happens.
    for (int size = 200; size > 0 && singleton<GlyphAtlas>().generation() < 2; --size) {
        churning->setFontSize(size);
        drawCalls();
    }
    EXPECT_EQ(singleton<GlyphAtlas>().generation(), 2);
    EXPECT_EQ(extentOf(screenshot(), RED), steady);
    // Both fields are drawn from the same sheet, so they still fit in a single draw call.
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(TextFields, HostileTextIsHarmless) {
    // Halves of tags and attributes, broken bytes and unusual letters, which a random order may
    // join into valid markup or leave open.
    const std::string pieces[] = {
        "<font size='127'>", "<font face='\xff'>", "</font>",      "<a href='", "'>", "<", "&",  "\n", "\xe2\x80\xae",
        "\xcc\x81",          "\xf4\x90",           "\xed\xa0\x80", "\t",        " ",  "م", "字", "😀",  "W"};
    const auto text = field(80, 40, {.size = 20, .outline = TextOutline{}});
    for (int round = 0; round < 40; ++round) {
        std::string markup;
        for (int i = 0; i < 30; ++i)
            markup += plainRandom().pick(pieces);
        text->setHtmlText(markup);
        EXPECT_LE(drawCalls(), 2);
        tap(text);
    }
    text->setText(std::string(200000, 'W'));
    EXPECT_EQ(text->text().size(), 200000U);
    // The field keeps all 200000 characters but lays out only a limited number, which bounds the
    // work for a huge text.
    EXPECT_LE(text->numLines(), static_cast<int>(TextField::MAX_SHOWN_CHARACTERS));
}

TEST_F(TextFields, OnlyAClickOnALinkReportsIt) {
    const auto text = field(400, 30, {.size = 20, .align = HAlign::Right});
    text->setHtmlText("Read more on <a href='https://example.org/?a&b' target='_blank'>this page</a>");
    std::vector<std::string> links;
    const auto listener = text->linkClicked.connect([&](const std::string& link) { links.push_back(link); });
    // The text is aligned right, so its left end is the plain "Read more on" and x 395 falls on
    // the link. Only the second tap may report.
    tap(Point{text->textBounds().x + 5, 12});
    tap(Point{395, 12});
    EXPECT_EQ(links, std::vector<std::string>{"https://example.org/?a&b"});
}

TEST_F(TextFields, BitmapFontsAreScaledKernedAndTintedAndFallBackForOtherLetters) {
    Bitmap sheet(64, 32, 0xFFFFFFFF);
    BitmapFont::registerFont("blocks", Texture::fromBitmap(sheet)->subTexture({16, 0, 48, 32}), R"(<font>
        <info size="40"/><common lineHeight="48"/>
        <chars><char id="49" x="4" y="4" width="20" height="24" xoffset="2" yoffset="8" xadvance="30"/></chars>
        <kernings><kerning first="49" second="49" amount="-4"/></kernings></font>)");
    const auto text = field(100, 50, {.font = "blocks", .size = 20, .color = RED, .align = HAlign::Right}, "11");
    // Size 20 halves a font of 40. Two advances of 30 less the kerning of 4 make 56, so 28 wide,
    // starting at 100 - 28 = 72; the line height of 48 becomes 24.
    EXPECT_EQ(text->textBounds(), (Rect{72, 0, 28, 24}));
    // The offsets 2 and 8 halve to 1 and 4, so the ink starts at 73, 4. The second glyph starts 13
    // further on and is 10 wide, which makes 23 in all.
    EXPECT_EQ(extentOf(screenshot(), RED), (Rect{73, 4, 23, 12}));
    text->setText("1 сек");
    // A lone "1" is 10 wide here, so the greater width shows that the letters the font lacks were
    // drawn too, in the same colour.
    EXPECT_GT(extentOf(screenshot(), RED).width, 30);
}

TEST_F(TextFields, AnInputCountsItsLimitInCharactersAndEditsAtItsCaret) {
    const auto input = focusedInput({.maxChars = 6});
    int changes = 0;
    const auto listener = input->changed.connect([&] { ++changes; });
    typeText("жук");
    pressKey(Key::LEFT);
    pressKey(Key::BACKSPACE);
    stage().setClipboardText("日本\r\n<b>語");
    pressKey('V', {.control = true});
    // Deleting the middle letter leaves two, so four more fit: the line break is dropped, "<b" is
    // taken as plain characters, and the rest of the clipboard is cut off at the limit of 6.
    EXPECT_EQ(input->text(), "ж日本<bк");
    changes = 0;
    typeText("x");
    pressKey(Key::ENTER);
    // Neither a key refused by the full field nor ENTER counts as a change.
    EXPECT_EQ(changes, 0);

    pressKey(Key::HOME, {.shift = true});
    pressKey('X', {.control = true});
    EXPECT_EQ(std::pair(input->text(), stage().clipboardText()), std::pair(std::string("к"), std::string("ж日本<b")));
    EXPECT_EQ(changes, 1);

    // A letter with two marks counts as one step for the caret, so "a" lands before all of it and
    // not between letter and mark.
    input->setText("กี่");
    pressKey(Key::LEFT);
    typeText("a");
    // Tapping elsewhere takes the focus away, so the "b" is not entered.
    tap(Point{500, 500});
    typeText("b");
    EXPECT_EQ(input->text(), "aกี่");
}

TEST_F(TextFields, AnInputSelectsByDraggingAndScrollsToItsCaret) {
    const auto input = focusedInput({});
    typeText("0000");
    const Rect digits = input->textBounds();
    // Of four equal digits, 0.26 and 0.74 lie nearest the boundaries at 0.25 and 0.75, so the
    // middle two are selected and replaced by the 1.
    drag({digits.x + digits.width * 0.26, 20}, {digits.x + digits.width * 0.74, 20});
    typeText("1");
    EXPECT_EQ(input->text(), "010");

    // The spaces push the two letters so far apart that only one shows at a time, which reveals
    // the end the field has scrolled to.
    input->setText("W" + std::string(100, ' ') + "W");
    EXPECT_GT(extentOf(screenshot(), WHITE).x, 170);
    pressKey(Key::HOME);
    EXPECT_LT(extentOf(screenshot(), WHITE).right(), 30);
}

TEST_F(TextFields, ScrollingTextFollowsItsEndAndScrollsByWheelAndBar) {
    const auto output = classicRoot().add<ScrollingText>(300, 100, TextFormat{.size = 16});
    // This one call fills three lines, the second empty and the third literal, so the loop starts
    // at 3 and each number equals its line's index.
    output->appendLine("0\n\n<b>");
    EXPECT_EQ(output->visibleText(), "0\n\n<b>\n");
    for (int line = 3; line < 5000; ++line)
        output->appendLine(std::to_string(line));
    EXPECT_EQ(output->visibleText(), "4995\n4996\n4997\n4998\n4999\n");
    moveTo({100, 50});
    // One notch moves three lines up, from 4999 to 4996 as the last.
    turnWheel(1);
    EXPECT_THAT(output->visibleText(), EndsWith("4996\n"));
    drag({295, 50}, {295, 0});
    EXPECT_EQ(output->visibleText(), "0\n\n<b>\n3\n4\n");

    output->clear();
    const std::string longLine(1000, 'x');
    output->appendLine(longLine);
    // The line is far wider than the field, yet text() returns it without added breaks.
    EXPECT_EQ(output->text(), longLine + "\n");
}

TEST_F(TextFields, TheLogViewerAnswersToItsSequenceOutsideInputsOnly) {
    const auto viewer = classicRoot().add<LogViewer>("~");
    focusedInput({});
    // The input has the focus, so this is ordinary typing; the viewer must still be hidden after
    // the focus is dropped.
    typeText("~");
    stage().setFocus(nullptr);
    typeText("x");
    EXPECT_FALSE(viewer->visible());
    typeText("~");
    logDebug("A line for the viewer");
    stepFrames();
    EXPECT_THAT(viewer->text(), HasSubstr("A line for the viewer"));
    EXPECT_FALSE(extentOf(screenshot(), 0xDDDDDD).isEmpty());
    typeText("~");
    EXPECT_FALSE(viewer->visible());
}

}  // namespace
}  // namespace ostrevan
