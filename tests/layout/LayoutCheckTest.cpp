#include "support/game/LayoutCheck.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ListEnds.h"
#include "support/scene/TestScene.h"

#include <gmock/gmock.h>

#include <functional>

namespace ostrevan {
namespace {

using testing::HasSubstr;

/// Small stages built by hand, each with one fault or none, so that the check is seen to tell them apart.
class LayoutChecks : public SceneTest {
protected:
    TextFieldPtr addText(Sprite& holder, Rect box, std::string_view text, double size = 20) {
        const auto field = holder.add<TextField>(box.width, box.height, TextFormat{.size = size}, text);
        field->setPosition(box.x, box.y);
        return field;
    }
    SpritePtr addRow(Rect box) {
        const auto row = gpuRoot().add<Sprite>();
        row->setPosition(box.x, box.y);
        row->addChild(Shape::rectangle(box.width, box.height, 0xF0E0C0));
        return row;
    }
    NodePtr addButton(Sprite& holder, Rect box) {
        const ShapePtr button = holder.addChild(Shape::rectangle(box.width, box.height, 0x33AA33));
        button->setPosition(box.x, box.y);
        GpuUIFunctionalityProvider::provideBasicButton(button, [] {});
        return button;
    }

    LayoutReport check() {
        LayoutReport report = checkLayout(stage());
        gpuRoot().removeChildren(true);
        stepFrames();
        return report;
    }
};

TEST_F(LayoutChecks, AnEmptyStageHasNoTextToCheck) {
    const LayoutReport report = check();
    EXPECT_EQ(report.textsChecked, 0);
    EXPECT_TRUE(report.faults.empty());
}

TEST_F(LayoutChecks, TellsEachFaultFromALayoutThatHasNone) {
    struct Case {
        const char* layout;
        std::function<void()> build;
        const char* fault;  ///< empty for a sound layout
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
             addText(gpuRoot(), {600, 100, 200, 30}, "Beyond the edge");
         },
         "cut by the screen"},
        {"a text shrunk too far",
         [&] {
             const TextFieldPtr text = addText(gpuRoot(), {20, 100, 60, 30}, "Shrunk to a whisper, on one line");
             text->setWrap(false);
             text->shrinkToFit();
         },
         "shrunk to"},
        {"a label on its row, which opens a page",
         [&] {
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
             const SpritePtr row = addRow({20, 100, 300, 60});
             addText(*row, {10, 35, 200, 30}, "Low on the card");
         },
         "on the border"},
        {"a text half under a picture drawn after it",
         [&] {
             addText(gpuRoot(), {20, 100, 300, 30}, "Half hidden");
             const ShapePtr bar = gpuRoot().addChild(Shape::rectangle(100, 60, 0x224488));
             bar->setPosition(60, 90);
         },
         "partly under"},
        {"a text under a popup's dimming, over which another text stands",
         [&] {
             addText(gpuRoot(), {20, 100, 300, 30}, "Behind the popup");
             gpuRoot().addChild(Shape::rectangle(640, 1136, ShapeStyle{.fill = Color::fromRgb(0, 0.5)}));
             addText(gpuRoot(), {40, 105, 300, 30}, "On the popup");
         },
         ""},
    };
    for (const Case& layout : cases) {
        layout.build();
        stepFrames();
        const LayoutReport report = check();
        EXPECT_GT(report.textsChecked, 0) << layout.layout;
        if (*layout.fault) {
            ASSERT_FALSE(report.faults.empty()) << layout.layout;
            EXPECT_THAT(report.faults.front(), HasSubstr(layout.fault)) << layout.layout;
        } else {
            EXPECT_TRUE(report.faults.empty()) << layout.layout << ": " << testing::PrintToString(report.faults);
        }
    }
}

// ---- The ends of scrolled lists
// --------------------------------------------------------------------------------------

/// A list of like rows in a window 400 high from y 100, its holder moved up by `scrolled` as a drag leaves it.
constexpr Rect LIST_WINDOW{0, 100, 640, 400};
constexpr double LIST_PITCH = 100;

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
    const ShapePtr bar = root.addChild(Shape::rectangle(640, height, 0x442266));
    bar->setName("tabBar");
    bar->setY(LIST_WINDOW.bottom() - height);
}

TEST_F(LayoutChecks, TellsAListThatEndsWhereItShouldFromOneThatDoesNot) {
    struct Case {
        const char* layout;
        std::function<void()> build;
        const char* fault;  ///< empty for a sound end
    };
    Sprite& root = gpuRoot();
    const std::vector<Case> cases{
        {"ten rows, the last resting on the window's foot", [&] { addList(root, 10, 590); }, ""},
        {"ten rows, the last a little above the foot, as a frame's rim may leave it", [&] { addList(root, 10, 620); },
         ""},
        {"ten rows stopped early, the last ones never on screen", [&] { addList(root, 10, 400); },
         "never come on screen"},
        {"ten rows, the last one half under the bar",
         [&] {
             addList(root, 10, 590);
             addBar(root, 60);
         },
         "never come on screen"},
        {"ten rows, the last resting on the bar",
         [&] {
             addList(root, 10, 650);
             addBar(root, 60);
         },
         ""},
        {"ten rows that stop with more than a row of bare ground below", [&] { addList(root, 10, 720); },
         "bare ground"},
        {"a hidden row below the last one shown, which the list measures too",
         [&] {
             const SpritePtr holder = addList(root, 10, 590);
             const ShapePtr hidden = holder->addChild(Shape::rectangle(600, 90, 0x33AA33));
             hidden->setY(10 * LIST_PITCH + 60);
             hidden->setVisible(false);
         },
         "never come on screen"},
        {"a last text whose box reaches far below its letters, resting on the foot",
         [&] {
             const SpritePtr holder = addList(root, 10, 900);
             holder->add<TextField>(600, 300, TextFormat{.size = 20}, "The last line")->setY(10 * LIST_PITCH);
         },
         "bare ground"},
        {"three rows at their top", [&] { addList(root, 3, 0); }, ""},
        {"three rows dragged up and left there", [&] { addList(root, 3, 80); }, "no longer than its window"},
    };
    for (const Case& layout : cases) {
        layout.build();
        stepFrames();
        const std::vector<std::string> faults = checkListEnds(stage(), {"tabBar"});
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
