#include "support/game/LayoutCheck.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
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

TEST_F(LayoutChecks, FindsTheTextsThatTheTestLanguageLeftInEnglish) {
    const TranslationExemptions exemptions{.playersWords = {"nickname"},
                                           .ownNames = {"flags/label"},
                                           .servicesWords = {},
                                           .englishData = {"Brannoc", "+%1% tap damage"}};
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
    addText(*row, {10, 310, 300, 30}, "Best Scores")->setName("label");  // a label, but not a language's
    addText(*row, {10, 340, 300, 30}, "Brannoc's tap damage doubles");   // static data within an English text
    stepFrames();

    EXPECT_THAT(untranslatedTexts(stage(), exemptions),
                testing::ElementsAre("\"Extra Lives: 1\" (mercenary0/?)", "\"Best Scores\" (mercenary0/label)",
                                     "\"Brannoc's tap damage doubles\" (mercenary0/?)"));
}

}  // namespace
}  // namespace ostrevan
