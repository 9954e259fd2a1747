/*
 * Tests the checks that other layout tests rely on, by running them over small hand-built stages
 * whose outcome is known. Most cases sit in tables: a lambda builds the nodes, a few frames are
 * stepped, a checker reads the stage, and its faults are compared with a fragment of the expected
 * message, or must be absent. The nodes hang on two shared roots, the GPU tree and the classic
 * tree, so whatever a case adds must be removed before the next is built. Coordinates are points
 * on a stage of 640 by 1136, and later children are drawn over earlier ones. The same pattern
 * covers texts, presses, untranslated words and the ends of scrolled lists.
 */
#include "support/game/LayoutCheck.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ListEnds.h"
#include "support/game/Untranslated.h"
#include "support/scene/TestScene.h"

#include <gmock/gmock.h>

#include <functional>

namespace ostrevan {
namespace {

using testing::HasSubstr;

/// Small stages built by hand, each with one fault or none, so that the check is seen to tell them apart.
class LayoutChecks : public SceneTest {
protected:
    // The box is in the holder's own coordinates, not the stage's. The field is returned so that a
    // case can name, shrink or hide it before the frames are stepped.
    TextFieldPtr addText(Sprite& holder, Rect box, std::string_view text, double size = 20) {
        const auto field = holder.add<TextField>(box.width, box.height, TextFormat{.size = size}, text);
        field->setPosition(box.x, box.y);
        field->setTouchable(false);  // as the game's labels are, so that a press goes to what they stand on
        return field;
    }
    // The background goes in first, at the row's origin, so buttons and labels added later are
    // drawn over it and are placed relative to the row's corner.
    SpritePtr addRow(Rect box) {
        const auto row = gpuRoot().add<Sprite>();
        row->setPosition(box.x, box.y);
        row->addChild(Shape::rectangle(box.width, box.height, 0xF0E0C0));
        return row;
    }
    // The callback does nothing, but the shape still counts as a button that answers presses. The
    // returned node lets a case give it the name that rules and messages refer to.
    NodePtr addButton(Sprite& holder, Rect box) {
        const ShapePtr button = holder.addChild(Shape::rectangle(box.width, box.height, 0x33AA33));
        button->setPosition(box.x, box.y);
        GpuUIFunctionalityProvider::provideBasicButton(button, [] {});
        return button;
    }

    /// A popup of a layer that holds popups, as the game's are.
    SpritePtr addPopup(Rect frame) {
        // The layer's name is what the rules' screenLayers refer to; without that entry the popup
        // would be no screen of its own to the check. The frame is drawn at the popup's origin, so
        // what a case adds is placed from the frame's corner: y 220 in a frame at y 300 is y 520
        // on the stage.
        const auto layer = gpuRoot().add<Sprite>();
        layer->setName("popups");
        const auto popup = layer->add<Sprite>();
        popup->setName("popup");
        popup->setPosition(frame.x, frame.y);
        popup->addChild(Shape::rectangle(frame.width, frame.height, 0x553322));
        return popup;
    }

    // The tooltip's sprite stays at the root's origin and its children carry the offset, so the
    // box is given in stage coordinates, unlike the boxes put on rows and popups.
    void addTooltip(Rect box) {
        const auto tooltip = gpuRoot().add<Sprite>();
        tooltip->setName("tooltip");
        tooltip->addChild(Shape::rectangle(box.width, box.height, 0x222222))->setPosition(box.x, box.y);
        addText(*tooltip, {box.x + 10, box.y + 10, box.width - 20, 30}, "What the tooltip says");
    }

    // Takes the report first and then empties the GPU root, so that the next layout of a table
    // starts from a bare stage. The classic root is left alone: a test that adds to it has to
    // clear it itself.
    LayoutReport check(const LayoutRules& rules = {}, const std::string& shows = {}) {
        LayoutReport report = checkLayout(stage(), rules, shows);
        gpuRoot().removeChildren(true);
        stepFrames();
        return report;
    }
};

// Pins the count at zero for a bare stage, which gives meaning to the table below: there each
// layout must have more than zero texts checked, so a sound one cannot pass because nothing was
// looked at.
TEST_F(LayoutChecks, AnEmptyStageHasNoTextToCheck) {
    const LayoutReport report = check();
    EXPECT_EQ(report.textsChecked, 0);
    EXPECT_TRUE(report.faults.empty());
}

// Sound layouts stand next to faulty ones that differ in one respect, so a rule that grows too
// strict fails here as surely as one that grows too lax.
TEST_F(LayoutChecks, TellsEachFaultFromALayoutThatHasNone) {
    struct Case {
        const char* layout;
        std::function<void()> build;
        const char* fault;  ///< empty for a sound layout
        std::string shows;  ///< what the stage stands for
        LayoutRules rules;
    };
    const LayoutRules popupLayers{.screenLayers = {"popups"}};
    // The panel spans x 0 to 400 and y 50 to 250 and is drawn later, so it covers the whole text
    // box at 20 to 320 by 100 to 130. Two cases share this stage and differ in the text's name,
    // which decides whether the rules excuse it.
    const auto questionUnderAPanel = [&](const std::string& name) {
        addText(gpuRoot(), {20, 100, 300, 30}, "Are you sure?")->setName(name);
        gpuRoot().addChild(Shape::rectangle(400, 200, 0x224488))->setPosition(0, 50);
    };
    const std::vector<Case> cases{
        {"two texts side by side",
         [&] {
             addText(gpuRoot(), {20, 100, 200, 30}, "Left");
             addText(gpuRoot(), {300, 100, 200, 30}, "Right");
         },
         ""},
        {"a text over another",
         [&] {
             // The boxes share x 40 to 220 and y 105 to 130, with nothing drawn between them. The
             // last case of this table has a similar overlap but passes, because a dimming
             // separates the two texts.
             addText(gpuRoot(), {20, 100, 200, 30}, "Under it");
             addText(gpuRoot(), {40, 105, 200, 30}, "Over it");
         },
         "lies on"},
        {"a text wider than its box",
         [&] {
             addText(gpuRoot(), {20, 100, 40, 30}, "Far too long for the box");
         },
         "cut by its box"},
        {"a text off the screen's side",
         [&] {
             // The box runs from x 600 to 800, past the screen's side at 640.
             addText(gpuRoot(), {600, 100, 200, 30}, "Beyond the edge");
         },
         "cut by the screen"},
        {"a text shrunk too far",
         [&] {
             // Wrapping is turned off first, so that shrinking has to fit the whole sentence into
             // 60 points on a single line; with wrapping it could break into lines instead and
             // shrink less.
             const TextFieldPtr text = addText(gpuRoot(), {20, 100, 60, 30}, "Shrunk to a whisper, on one line");
             text->setWrap(false);
             text->shrinkToFit();
         },
         "shrunk to"},
        {"a text set small",
         [&] {
             addText(gpuRoot(), {20, 100, 300, 30}, "Fine print", 9);
         },
         "set at 9.0 points"},
        {"a text made small by its holder's scale",
         [&] {
             // The format says 20 points, but the holder's scale of 0.5 makes 10 on the screen,
             // and that is the size reported. The check has to follow the scales of the parents,
             // not read the format alone.
             const auto holder = gpuRoot().add<Sprite>();
             holder->setScale(0.5);
             addText(*holder, {20, 100, 300, 30}, "Far away", 20);
         },
         "set at 10.0 points"},
        {"a small text that the rules name",
         [&] {
             addText(gpuRoot(), {20, 100, 300, 30}, "Fine print", 9)->setName("footnote");
         },
         "",
         {},
         {.smallTexts = {{"footnote", "a mark that only decorates"}}}},
        {"a label on its row, which opens a page",
         [&] {
             // The button fills the row, so the label stands wholly on it and passes. In the next
             // case the button starts at x 400 and the label's box runs from 200 to 500, which
             // crosses the button's edge.
             const SpritePtr row = addRow({20, 100, 600, 100});
             addButton(*row, {0, 0, 600, 100});
             addText(*row, {20, 30, 300, 30}, "Name of the row");
         },
         ""},
        {"a label that runs onto its row's button",
         [&] {
             const SpritePtr row = addRow({20, 100, 600, 100});
             addButton(*row, {400, 20, 180, 60});
             addText(*row, {200, 35, 300, 30}, "A label running on and on");
         },
         "lies on the button"},
        {"a text that touches its card's border",
         [&] {
             // The card is 60 high and the text's box runs from 35 to 65, across the card's lower
             // edge.
             const SpritePtr row = addRow({20, 100, 300, 60});
             addText(*row, {10, 35, 200, 30}, "Low on the card");
         },
         "on the border"},
        {"a text half under a picture drawn after it",
         [&] {
             // The bar covers x 60 to 160 of a text that starts at x 20, so the first letters stay
             // in view. This must be told apart from a text that is hidden altogether, which has a
             // message of its own.
             addText(gpuRoot(), {20, 100, 300, 30}, "Half hidden");
             const ShapePtr bar = gpuRoot().addChild(Shape::rectangle(100, 60, 0x224488));
             bar->setPosition(60, 90);
         },
         "partly under"},
        {"a question under a panel of its own screen", [&] { questionUnderAPanel("question"); }, "hidden under"},
        {"a text that the rules let a panel hide",
         [&] { questionUnderAPanel("behindThePanel"); },
         "",
         {},
         {.hiddenTexts = {{"behindThePanel", "the panel stands for it"}}}},
        {"a battle's text under a popup's frame",
         [&] {
             // The frame hides the battle's text completely, as the panel above hides the
             // question, yet this is sound: the popup's layer is named in the rules, so what it
             // covers belongs to another screen.
             addText(gpuRoot(), {20, 100, 300, 30}, "The battle's own");
             addText(*addPopup({0, 50, 400, 200}), {40, 40, 300, 30}, "The popup's own");
         },
         "",
         {},
         popupLayers},
        {"a popup's text outside its frame",
         [&] {
             // The frame ends at y 500 on the stage and the text starts at 520.
             addText(*addPopup({100, 300, 400, 200}), {40, 220, 300, 30}, "Under the frame");
         },
         "outside the frame",
         {},
         popupLayers},
        {"a popup's title on a ribbon above its frame",
         [&] {
             // The ribbon reaches from 30 above the frame to 20 inside it, and the title's box,
             // from -20 to 10, lies within the ribbon. A text may leave the frame as long as a
             // picture of the popup carries it.
             const SpritePtr popup = addPopup({100, 300, 400, 200});
             const ShapePtr ribbon = popup->addChild(Shape::rectangle(300, 50, 0xAA3322));
             ribbon->setPosition(50, -30);
             addText(*popup, {60, -20, 280, 30}, "Title");
         },
         "",
         {},
         popupLayers},
        {"a tooltip over a tile that hears its clicks",
         [&] {
             // The tile is never set up through provideBasicButton; its own click listener is what
             // makes the check treat it as a button that a tooltip must not cover.
             const ShapePtr tile = gpuRoot().addChild(Shape::rectangle(80, 80, 0x33AA33));
             tile->setPosition(100, 100);
             tile->keep(tile->events().click.connect([](const MouseEvent&) {}));
             addTooltip({50, 120, 300, 100});
         },
         "covers the button"},
        {"a tooltip over the like cells of the grid that it tells about",
         [&] {
             // The cells stand at x 100, 190 and 280, and the tooltip overlaps all three. The rule
             // names "cell" while the nodes are cell0 to cell2, so one entry serves the whole
             // grid.
             for (int cell = 0; cell < 3; ++cell)
                 addButton(gpuRoot(), {100.0 + cell * 90, 100, 80, 80})->setName("cell" + std::to_string(cell));
             addTooltip({50, 120, 300, 100});
         },
         "",
         {},
         {.tooltipGrounds = {"cell"}}},
        {"a tooltip over a button beside the grid",
         [&] {
             // The tooltip ends at y 220 and the salvage button starts at 190. The entry for the
             // cells excuses cell0 but not this button, so the exemption does not spread to
             // neighbours.
             addButton(gpuRoot(), {100, 100, 80, 80})->setName("cell0");
             addButton(gpuRoot(), {100, 190, 300, 60})->setName("salvage");
             addTooltip({50, 120, 300, 100});
         },
         "covers the button",
         {},
         {.tooltipGrounds = {"cell"}}},
        {"a popup that never opened over the battle",
         [&] {
             // addText returns the field, whose parent is the popup, so the whole popup is hidden.
             // The battle's text is sound by itself; the fault comes from asking for "popup",
             // without which a moment that never came about would pass.
             addText(gpuRoot(), {20, 100, 300, 30}, "The battle's own");
             addText(*addPopup({0, 300, 400, 200}), {40, 40, 300, 30}, "Never seen")->parent()->setVisible(false);
         },
         "is not shown", "popup", popupLayers},
        {"a popup that opened over the battle",
         [&] {
             addText(gpuRoot(), {20, 100, 300, 30}, "The battle's own");
             addText(*addPopup({0, 300, 400, 200}), {40, 40, 300, 30}, "Seen");
         },
         "", "popup", popupLayers},
        {"a text that a moment waits for behind another screen",
         [&] {
             // Here the awaited thing is given by its words, not by a node's name. The text is
             // still on the stage, but it lies behind the dimming and so does not count as shown.
             addText(gpuRoot(), {20, 100, 300, 30}, "Zone Complete!");
             gpuRoot().addChild(Shape::rectangle(640, 1136, ShapeStyle{.fill = Color::fromRgb(0, 0.5)}));
             addText(gpuRoot(), {40, 300, 300, 30}, "Something else");
         },
         "is not shown", "Zone Complete!"},
        {"a text under a popup's dimming, over which another text stands",
         [&] {
             addText(gpuRoot(), {20, 100, 300, 30}, "Behind the popup");
             gpuRoot().addChild(Shape::rectangle(640, 1136, ShapeStyle{.fill = Color::fromRgb(0, 0.5)}));
             addText(gpuRoot(), {40, 105, 300, 30}, "On the popup");
         },
         ""},
    };
    // An unmet ASSERT leaves the test and skips the layouts after it. It has to stand before
    // front(), which may not be called on an empty vector. The expected fault must also be the
    // first one reported, not just one of several.
    for (const Case& layout : cases) {
        layout.build();
        stepFrames();
        const LayoutReport report = check(layout.rules, layout.shows);
        EXPECT_GT(report.textsChecked, 0) << layout.layout;
        // Tests the first character: an empty string, whose first character is the terminator,
        // marks a sound layout.
        if (*layout.fault) {
            ASSERT_FALSE(report.faults.empty()) << layout.layout;
            EXPECT_THAT(report.faults.front(), HasSubstr(layout.fault)) << layout.layout;
        } else {
            EXPECT_TRUE(report.faults.empty()) << layout.layout << ": " << testing::PrintToString(report.faults);
        }
    }
}

// ---- Presses ----------------------------------------------------------------------------------------------------

/// A shape that hears clicks of its own, as an invisible tap area does when its fill is clear.
ShapePtr addTapArea(Sprite& holder, Rect box, double fillAlpha = 0) {
    // With the default alpha of 0 the shape is not seen but still takes presses; at 0.5 the same
    // helper serves as a popup's dimming.
    const ShapePtr area = holder.addChild(
        Shape::rectangle(box.width, box.height, ShapeStyle{.fill = Color::fromRgb(0x33AA33, fillAlpha)}));
    area->setPosition(box.x, box.y);
    area->keep(area->events().click.connect([](const MouseEvent&) {}));
    return area;
}

/// Rows of a list in a window from y 100, each 90 high with a button on its right, at a pitch of 100.
std::vector<SpritePtr> addRows(Sprite& root, int count, Rect window = {0, 100, 640, 400}) {
    // The list clips to the window, and the rows hang in a holder inside it. With the default
    // window, four rows start at y 100, 200, 300 and 400, and the last ends at 490, so all of them
    // are in view. Each button covers x 440 to 600 on the stage.
    const auto list = root.add<Sprite>();
    list->setClipRect(window);
    const auto holder = list->add<Sprite>();
    std::vector<SpritePtr> rows;
    for (int index = 0; index < count; ++index) {
        const auto row = holder->add<Sprite>();
        row->setName("row" + std::to_string(index));
        row->setPosition(20, window.y + index * 100);
        row->addChild(Shape::rectangle(600, 90, 0xF0E0C0));
        const ShapePtr button = row->addChild(Shape::rectangle(160, 60, 0x33AA33));
        button->setName("button");
        button->setPosition(420, 15);
        GpuUIFunctionalityProvider::provideBasicButton(button, [] {});
        rows.push_back(row);
    }
    return rows;
}

// Geometry alone cannot tell what a press reaches, so these layouts are judged by which node
// answers at the places where something is shown.
TEST_F(LayoutChecks, PressesWhatItShowsAndFailsWhatAnswersForSomethingElse) {
    struct Case {
        const char* layout;
        std::function<void()> build;
        const char* fault;  ///< empty for a sound layout
        LayoutRules rules = {};
    };
    const LayoutRules popupLayers{.screenLayers = {"popups"}};
    // Declared outside the build lambdas because the stage is checked after the lambda has
    // returned, and the list must still be listening then.
    Connections drags;  // what makes a list hear the presses on its window
    const auto addBattleButton = [&] { addButton(gpuRoot(), {200, 500, 200, 100})->setName("battleButton"); };
    // Returns the builder instead of building at once. The boxes are captured by value, since
    // these parameters are gone by the time the loop calls it.
    const auto twoButtons = [&](Rect one, Rect other) {
        return [=, this] {
            addButton(gpuRoot(), one);
            addButton(gpuRoot(), other);
        };
    };
    // The second pair overlaps because the first button ends at x 220 and the other starts at 150.
    // In the third pair the upper row ends at y 206 and the lower starts at 198; these 8 points
    // are tolerated as shadow.
    const std::vector<Case> cases{
        {"two buttons side by side", twoButtons({20, 100, 200, 80}, {240, 100, 200, 80}), ""},
        {"two buttons overlapping by 70 points, their labels clear of each other",
         twoButtons({20, 100, 200, 80}, {150, 100, 200, 80}), "overlaps the button"},
        {"two rows whose shadows reach under each other", twoButtons({20, 100, 600, 106}, {20, 198, 600, 106}), ""},
        {"a row that opens a page, with a button of its own on it",
         [&] {
             // The small button is added after the one that fills the row, so it wins the presses
             // on its own area while the rest of the row still opens the page. A button wholly
             // inside another is no overlap fault.
             const SpritePtr row = addRow({20, 100, 600, 100});
             addButton(*row, {0, 0, 600, 100});
             addButton(*row, {420, 20, 160, 60});
         },
         ""},
        {"an invisible tap area over a button's middle",
         [&] {
             // The button's centre is at 120, 140, inside the area, which takes the press there
             // although nothing of it can be seen.
             addButton(gpuRoot(), {20, 100, 200, 80});
             addTapArea(gpuRoot(), {100, 120, 40, 40})->setName("area");
         },
         "answers for area"},
        {"a picture that takes no taps over a button's middle",
         [&] {
             // Unlike the tap area above, this shape has no listener, so the press stops at it and
             // nothing answers.
             addButton(gpuRoot(), {20, 100, 200, 80});
             gpuRoot().addChild(Shape::rectangle(100, 60, 0x224488))->setPosition(70, 110);
         },
         "answers with nothing"},
        {"the rows of a list, each answering on its own", [&] { addRows(gpuRoot(), 4); }, ""},
        {"a row whose tap area answers for the row above it",
         [&] {
             // Index 2 is the row at y 300, so the area spans y 240 to 340. That takes in the
             // middle of row1 at 245 but not row2's own middle at 345, and the fault is therefore
             // told of row1.
             addTapArea(*addRows(gpuRoot(), 4)[2], {0, -60, 600, 100});
         },
         "a press on the row row1"},
        {"a row's button that answers for the next row's",
         [&] {
             // At 85 above row2's top the area spans y 215 to 275 and x 440 to 600, exactly the
             // button of row1.
             const std::vector<SpritePtr> rows = addRows(gpuRoot(), 4);
             addTapArea(*rows[2], {420, -85, 160, 60});
         },
         "a press on it answers for row2"},
        {"an icon-only button half off the screen",
         [&] {
             addButton(gpuRoot(), {-40, 100, 80, 80});
         },
         "cut by the screen: button"},
        {"a bar that hangs from the screen's top edge as the rules name it",
         [&] {
             // Its top 12 points are off the screen, which would count as cut if the rules did not
             // name the bar.
             addButton(gpuRoot(), {20, -12, 600, 98})->setName("topBar");
         },
         "",
         {.edgeBars = {{"topBar", "hangs"}}}},
        {"a list that takes its drags on a window of its own, its masked rows reaching past the screen's foot",
         [&] {
             // The picture of the rows ends at y 1500, far below the screen's foot at 1136, but
             // the hit area and the mask both end at 500. The list has to be measured by its
             // window, not by everything in it.
             const auto list = gpuRoot().add<Sprite>();
             list->setHitArea(Rect{0, 100, 640, 400});
             drags += list->events().mouseDown.connect([](const MouseEvent&) {});
             const auto rows = list->add<Sprite>();
             rows->addChild(Shape::rectangle(600, 1400, 0xF0E0C0))->setPosition(20, 100);
             const SpritePtr mask = list->add<Sprite>();
             mask->addChild(Shape::rectangle(640, 400, 0xFFFFFF));
             mask->setY(100);
             rows->setMask(mask);
         },
         ""},
        {"a list whose window of drags runs off the screen's foot",
         [&] {
             // The rows end at y 1000 and are in view; it is the hit area, from 900 to 1300, that
             // passes the screen's foot. A window that hears presses counts as a button in the
             // message.
             const auto list = gpuRoot().add<Sprite>();
             list->setHitArea(Rect{0, 900, 640, 400});
             drags += list->events().mouseDown.connect([](const MouseEvent&) {});
             list->addChild(Shape::rectangle(600, 100, 0xF0E0C0))->setPosition(20, 900);
         },
         "cut by the screen: button"},
        {"a dialog whose frame runs off the screen's side",
         [&] {
             addPopup({300, 300, 400, 200});
         },
         "cut by the screen: picture", popupLayers},
        {"list rows whose buttons the screen's edge cuts, where the list's window meets it",
         [&] {
             // At x 80 the buttons run from 500 to 660, 20 points past the window's side at 640.
             for (const SpritePtr& row : addRows(gpuRoot(), 4))
                 row->setX(80);
         },
         "cut by the side of its list"},
        {"a popup whose dimming takes the presses around it",
         [&] {
             // addTapArea first puts the dimming on the root; addChildAt then moves it into the
             // popup at index 0, behind the frame. Its offset of -100, -300 undoes the popup's
             // position, so it covers the stage from 0, 0. The battle's button, from y 500 to 600,
             // lies just below the frame, where the dimming alone can stop a press.
             addBattleButton();
             addPopup({100, 300, 400, 200})->addChildAt(addTapArea(gpuRoot(), {-100, -300, 640, 1136}, 0.5), 0);
         },
         "", popupLayers},
        {"a popup whose dimming lets presses through to the battle",
         [&] {
             addBattleButton();
             const SpritePtr popup = addPopup({100, 300, 400, 200});
             const ShapePtr dimming = Shape::rectangle(640, 1136, ShapeStyle{.fill = Color::fromRgb(0, 0.5)});
             popup->addChildAt(dimming, 0);
             dimming->setPosition(-100, -300);
             // Drawn as before but deaf to presses, so the battle's button answers through it.
             dimming->setTouchable(false);
         },
         "reaches battleButton below it", popupLayers},
        {"a popup whose frame lets presses through to the battle",
         [&] {
             // This frame reaches down to y 600 and covers the battle's button, so the press goes
             // through the frame itself, not past it.
             addBattleButton();
             addPopup({100, 300, 400, 300})->setTouchable(false);
         },
         "reaches battleButton below it", popupLayers},
    };
    for (const Case& layout : cases) {
        layout.build();
        stepFrames();
        const LayoutReport report = check(layout.rules);
        if (*layout.fault) {
            // The expected fault may stand anywhere in the list, since one misplaced node can
            // upset the presses of several others.
            EXPECT_THAT(report.faults, testing::Contains(HasSubstr(layout.fault))) << layout.layout;
        } else {
            EXPECT_TRUE(report.faults.empty()) << layout.layout << ": " << testing::PrintToString(report.faults);
        }
    }
}

// Checks the two tools for finding dead buttons: the list of buttons in front, and a fingerprint
// of what is shown, compared before and after a press.
TEST_F(LayoutChecks, TellsAButtonThatAnswersWithNothingFromOneThatChangesAnything) {
    const SpritePtr popup = addPopup({100, 300, 440, 300});
    const TextFieldPtr said = addText(*popup, {20, 20, 400, 30}, "Nothing yet");
    const NodePtr quiet = addButton(*popup, {20, 200, 180, 80});
    quiet->setName("quiet");
    const NodePtr speaking = addButton(*popup, {240, 200, 180, 80});
    speaking->setName("speaking");
    GpuUIFunctionalityProvider::provideBasicButton(speaking, [said] { said->setText("Pressed"); });
    stepFrames();
    const std::vector<ButtonInFront> buttons = buttonsInFront(stage(), {.screenLayers = {"popups"}});
    ASSERT_EQ(buttons.size(), 2U);
    for (const ButtonInFront& button : buttons) {
        EXPECT_TRUE(button.onAPopup) << button.path;
        const auto before = shownFingerprint(stage());
        tap(button.centre);
        moveTo({-100, -100});  // as a finger leaves the glass
        stepFrames(20);
        // Comparing two booleans tests both ways at once: the quiet button must leave the
        // fingerprint as it was and the speaking one must change it. The frames before this let
        // passing effects of the press end, which would otherwise make the quiet button seem to
        // answer.
        EXPECT_EQ(shownFingerprint(stage()) == before, button.node == quiet.get()) << button.path;
    }
    gpuRoot().removeChildren(true);
}

// The buttons share x 250 to 400 and y 520 to 600, which includes the battle button's centre at
// 300, 550. Being in different trees, one does not shield the other, so a single press reaches
// both.
TEST_F(LayoutChecks, APressOnAButtonOfOneTreeMayNotReachAButtonOfTheOther) {
    addButton(gpuRoot(), {200, 500, 200, 100})->setName("battleButton");
    const auto bar = classicRoot().add<Sprite>();
    addButton(*bar, {250, 520, 200, 100})->setName("barButton");
    stepFrames();
    EXPECT_THAT(checkLayout(stage()).faults, testing::Contains(HasSubstr("reaches battleButton too")));
    bar->setY(200);  // below it now
    stepFrames();
    EXPECT_THAT(checkLayout(stage()).faults, testing::IsEmpty());
    classicRoot().removeChildren(true);
}

// The dimming covers the whole stage and hears clicks, which is enough for a popup within the GPU
// tree. Across the trees it is not: the GPU root itself has to stop taking input.
TEST_F(LayoutChecks, APressOnAClassicPopupReachesTheGpuTreeUnlessItTakesNoInput) {
    addButton(gpuRoot(), {200, 500, 200, 100})->setName("battleButton");
    const auto layer = classicRoot().add<Sprite>();
    layer->setName("popups");
    const auto popup = layer->add<Sprite>();
    addTapArea(*popup, {0, 0, 640, 1136}, 0.5)->setName("dimming");
    stepFrames();
    const LayoutRules rules{.screenLayers = {"popups"}};
    EXPECT_THAT(checkLayout(stage(), rules).faults, testing::Contains(HasSubstr("reaches battleButton below it")));
    gpuRoot().setTouchable(false);  // as the battle's layer does while a classic popup is open
    EXPECT_THAT(checkLayout(stage(), rules).faults, testing::IsEmpty());
    // The flag sits on the root, not on a child, so clearing the children would not bring it back.
    gpuRoot().setTouchable(true);
    classicRoot().removeChildren(true);
}

TEST_F(LayoutChecks, FindsTheTextsThatTheTestLanguageLeftInEnglish) {
    // The entries work in different ways: "nickname" matches a node's name, "flags/label" a node
    // under its parent, and the last two lists the words themselves. In the static data, %1 stands
    // for a number, so "+25% tap damage" is covered.
    const TranslationExemptions exemptions{.playersWords = {"nickname"},
                                           .ownNames = {"flags/label"},
                                           .servicesWords = {},
                                           .playersNames = {"Ekaterina Wolkonskaja"},
                                           .englishData = {"Brannoc", "+%1% tap damage"}};
    // The row's name begins each path in the messages below; a field without a name appears there
    // as "?".
    const SpritePtr row = addRow({20, 100, 600, 400});
    row->setName("mercenary0");
    addText(*row, {10, 10, 300, 30}, "Éxtrá Lívés: 1~~~~~");
    addText(*row, {10, 40, 300, 30}, "Extra Lives: 1");
    addText(*row, {10, 70, 300, 30}, "TPS~");                            // nothing to accent, but lengthened
    addText(*row, {10, 100, 300, 30}, "+1,234K 3.700e22 05:32 3 / 10");  // numbers
    addText(*row, {10, 130, 300, 30}, "Brannoc +25% tap damage");        // static data
    addText(*row, {10, 160, 300, 30}, "Всеволод Ярославович");           // in no Latin letters, so no English
    addText(*row, {10, 190, 300, 30}, "Ekaterina Wolkonskaja")->setName("nickname");
    addText(*row, {10, 220, 300, 30}, "typed by the player")->makeEditable();
    addText(*row, {10, 250, 300, 30}, "Hidden words")->setVisible(false);
    const SpritePtr flags = row->add<Sprite>();
    flags->setName("flags");
    addText(*flags, {10, 280, 300, 30}, "English")->setName("label");
    addText(*row, {10, 310, 300, 30}, "Best Scores")->setName("label");     // a label, but not a language's
    addText(*row, {10, 340, 300, 30}, "Brannoc's tap damage doubles");      // static data within an English text
    addText(*row, {10, 370, 300, 30}, "Tímé pláýéd since fírst táp: 1h~");  // an English word in a marked sentence
    addText(*row, {10, 400, 300, 30},
            "Brannoc ís hírééd bý Ekaterina Wolkonskaja: DPS 5h~");  // static data, and words without a vowel
    stepFrames();

    // ElementsAre asks for exactly these texts in this order, so it fails both when an exempt text
    // is reported and when an English one is missed. The second "label" is listed because the
    // exemption needs the parent "flags" as well.
    EXPECT_THAT(untranslatedTexts(stage(), exemptions),
                testing::ElementsAre("\"Extra Lives: 1\" (mercenary0/?)", "\"Best Scores\" (mercenary0/label)",
                                     "\"Brannoc's tap damage doubles\" (mercenary0/?)",
                                     "\"Tímé pláýéd since fírst táp: 1h~\" (mercenary0/?)"));
}

// ---- The ends of scrolled lists ------------------------------------------------------------------------------------

/// A list of like rows in a window 400 high from y 100, its holder moved up by `scrolled` as a drag leaves it.
constexpr Rect LIST_WINDOW{0, 100, 640, 400};
// Rows are 90 high at this pitch, so ten of them end at 990 in their holder. In a window 400 high,
// the last one rests on the foot when they are scrolled by 590.
constexpr double LIST_PITCH = 100;

// A negative `scrolled` leaves the rows lower than the window's top, as a short list may rest. The
// holder is returned so that a case can add more below the rows.
SpritePtr addList(Sprite& root, int rows, double scrolled) {
    const auto window = root.add<Sprite>();
    window->setName("list");
    window->setClipRect(LIST_WINDOW);
    const auto holder = window->add<Sprite>();
    holder->setY(LIST_WINDOW.y - scrolled);
    for (int row = 0; row < rows; ++row)
        holder->addChild(Shape::rectangle(600, 90, 0xF0E0C0))->setPosition(20, row * LIST_PITCH);
    return holder;
}

/// A bar drawn over the foot of the window, as a tab bar lies over a panel's list.
void addBar(Sprite& root, double height) {
    // The bar's foot meets the window's foot at y 500, so a height of 60 covers y 440 to 500. Its
    // name is the one handed to the list functions, which then treat that strip as out of sight.
    const ShapePtr bar = root.addChild(Shape::rectangle(640, height, 0x442266));
    bar->setName("tabBar");
    bar->setY(LIST_WINDOW.bottom() - height);
}

// A long list is judged by where its last row ends, a short one by whether it has moved from its
// rest.
TEST_F(LayoutChecks, TellsAListThatEndsWhereItShouldFromOneThatDoesNot) {
    struct Case {
        const char* layout;
        std::function<void()> build;
        const char* fault;   ///< empty for a sound end
        double dragged = 0;  ///< how far the rows move up between their rest and the check
    };
    Sprite& root = gpuRoot();
    // Where the last row ends is 1090 less the scroll. At 620 it is 470, and the gap of 30 is
    // accepted; at 400 the last two rows start at 500 and 600, below the window; at 720 it is 370,
    // and the gap of 130 is more than a row.
    const std::vector<Case> cases{
        {"ten rows, the last resting on the window's foot", [&] { addList(root, 10, 590); }, ""},
        {"ten rows, the last a little above the foot, as a frame's rim may leave it", [&] { addList(root, 10, 620); },
         ""},
        {"ten rows stopped early, the last ones never on screen", [&] { addList(root, 10, 400); },
         "never come on screen"},
        {"ten rows, the last one half under the bar",
         [&] {
             // The last row spans y 410 to 500 and the bar starts at 440, so 60 of its 90 points
             // are covered.
             addList(root, 10, 590);
             addBar(root, 60);
         },
         "never come on screen"},
        {"ten rows, the last resting on the bar",
         [&] {
             // Scrolled 60 further, the last row ends at 440, exactly on the bar's top.
             addList(root, 10, 650);
             addBar(root, 60);
         },
         ""},
        {"ten rows that stop with more than a row of bare ground below", [&] { addList(root, 10, 720); },
         "bare ground"},
        {"a hidden row below the last one shown, which the list measures too",
         [&] {
             // The hidden row would stand at y 570, below the window's foot. It is expected to be
             // reported although it is not visible.
             const SpritePtr holder = addList(root, 10, 590);
             const ShapePtr hidden = holder->addChild(Shape::rectangle(600, 90, 0x33AA33));
             hidden->setY(10 * LIST_PITCH + 60);
             hidden->setVisible(false);
         },
         "never come on screen"},
        {"a last text whose box reaches far below its letters, resting on the foot",
         [&] {
             // The box ends at y 500, right on the foot, but its one line of text is near the top
             // of the box, at y 200. The end is judged by the letters, so the rest of the box
             // counts as bare ground.
             const SpritePtr holder = addList(root, 10, 900);
             holder->add<TextField>(600, 300, TextFormat{.size = 20}, "The last line")->setY(10 * LIST_PITCH);
         },
         "bare ground"},
        {"three rows at their top", [&] { addList(root, 3, 0); }, ""},
        {"three rows that rest lower in their window and stay there", [&] { addList(root, 3, -40); }, ""},
        {"three rows dragged up and left there", [&] { addList(root, 3, 0); }, "no longer than its window", 80},
        {"three rows that rest lower, dragged up by the gap above them", [&] { addList(root, 3, -40); },
         "moved it 40 up", 40},
        {"three rows dragged down and left there", [&] { addList(root, 3, 0); }, "moved it 30 down", -30},
    };
    for (const Case& layout : cases) {
        layout.build();
        stepFrames();
        // Taken before the rows are moved, because a short list has no fixed place to rest: one
        // case starts 40 below the window's top, and dragging it up to the top is still a fault.
        const std::vector<ListOnStage> atRest = listsOnStage(stage(), {"tabBar"});
        if (layout.dragged != 0) {
            // The list is the first child of the root, since a bar is added after it, and the
            // holder is the list's first child. A case that builds something before its list would
            // move the wrong node here.
            const NodePtr& holder = dynamic_cast<const Sprite&>(*root.children().front()).children().front();
            // Y grows downwards, so a positive `dragged` moves the rows up and -30 moves them
            // down.
            holder->setY(holder->y() - layout.dragged);
            stepFrames();
        }
        const std::vector<std::string> faults = checkListEnds(stage(), {"tabBar"}, atRest);
        // Cleared before the assertions, so that an unmet ASSERT does not leave this layout on the
        // stage.
        gpuRoot().removeChildren(true);
        stepFrames();
        if (*layout.fault) {
            ASSERT_FALSE(faults.empty()) << layout.layout;
            EXPECT_THAT(faults.front(), HasSubstr(layout.fault)) << layout.layout;
        } else {
            EXPECT_TRUE(faults.empty()) << layout.layout << ": " << testing::PrintToString(faults);
        }
    }
}

}  // namespace
}  // namespace ostrevan
