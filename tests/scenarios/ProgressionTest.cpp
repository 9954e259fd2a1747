#include "core/numbers/BigNumber.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/skills/ActionBar.h"
#include "platform/scene/text/TextField.h"
#include "support/game/Play.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/skills/SkillPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

constexpr const char* HEROES_TAB = "tab0";
constexpr const char* SKILLS_TAB = "tab1";
constexpr const char* SHOP_TAB = "tab2";
constexpr const char* ANCIENTS_TAB = "tab3";

/// The stories below share these steps.
class Progression : public testing::Test, public PlayedGame {
protected:
    explicit Progression(Device device = Device::Android) : PlayedGame(device) {}

    void openTab(const char* tab) {
        tapNode(tab);
        advance(500);  // the panel slides in
    }
    /// What the shell's digit keys call.
    void pressDigit(int position) {
        runtime().dispatch([&] { ui().battleUI().mainPanel().skillPanel().useSkillInPosition(position); });
        stepFrames();
    }
    bool isOpen(std::string_view uid) { return ui().popupManager().getPopup(uid) != nullptr; }
    /// A text on screen that begins with `start`.
    std::shared_ptr<TextField> textStarting(std::string_view start) {
        std::shared_ptr<TextField> found;
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
            if (!node->visible()) return;
            if (const auto field = std::dynamic_pointer_cast<TextField>(node);
                field && field->text().starts_with(start))
                found = field;
            if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
                for (const NodePtr& child : sprite->children())
                    walk(child);
        };
        walk(stage().gpuRoot());
        walk(stage().classicRoot());
        return found;
    }
    /// Drags the open list up by `distance`, and lets it settle.
    void scrollList(double distance) {
        drag({320, 900}, {320, 900 - distance}, 400);
        advance(1500);
    }
    double cooldownStart(int skillId) { return user().skillCooldowns.at(skillId); }
};

}  // namespace

TEST_F(Progression, AnUpgradeUnlocksFlurrantWhichATapAndADigitKeyUse) {
    launch();
    UserData& player = user();
    player.heroCollection->getById(Hero::CLICK_HERO_ID).level = 40;
    player.gold = BigNumber(1e9);
    player.numWorldResets = 2;  // the heroes tab offers to buy every upgrade
    pressDigit(1);
    EXPECT_TRUE(player.isSkillLocked(ActionBar::FLURRANT)) << "a locked skill is not used by a key";

    openTab(HEROES_TAB);
    advance(1500);  // the rows of the heroes that the gold unlocks come in
    scrollList(3000);
    scrollList(3000);
    tapNode("buyAllButton");
    ASSERT_FALSE(player.isSkillLocked(ActionBar::FLURRANT));

    openTab(SKILLS_TAB);
    EXPECT_TRUE(findText("Flurrant"));
    tapNode("skill1");
    EXPECT_GT(player.getSkillCooldown(ActionBar::FLURRANT), 0);
    EXPECT_GT(player.skillFreeClicksEnd, serverTime());
    const double firstUse = cooldownStart(ActionBar::FLURRANT);
    advance(1500);
    EXPECT_TRUE(textStarting("00:2")) << "over the icon, the time left of the flurry";
    advance(30'000);
    EXPECT_TRUE(textStarting("09:2")) << "and then of the cooldown";
    saveShot("skills_flurrant_cooling");

    tapNode("skill1");
    pressDigit(1);
    EXPECT_EQ(cooldownStart(ActionBar::FLURRANT), firstUse) << "a cooling skill is used neither by tap nor by key";

    // Ten minutes later, with the tab closed, the key finds the skill ready.
    tapNode("panelCloseButton");
    player.skillCooldowns[ActionBar::FLURRANT] -= 600'000;
    pressDigit(1);
    EXPECT_GT(cooldownStart(ActionBar::FLURRANT), firstUse);

    // After a restart the bar knows nothing yet, and a key must still ask the rules.
    const double secondUse = cooldownStart(ActionBar::FLURRANT);
    restart();
    pressDigit(1);
    EXPECT_EQ(user().skillCooldowns.at(ActionBar::FLURRANT), secondUse);

    // Keys are letters while a text field has them.
    user().skillCooldowns[ActionBar::FLURRANT] -= 600'000;
    user().skillFreeClicksEnd -= 600'000;
    const auto field = std::make_shared<TextField>(200, 40);
    runtime().dispatch([&] {
        classicRoot().addChild(field);
        stage().setFocus(field);
    });
    pressDigit(1);
    EXPECT_EQ(user().skillCooldowns.at(ActionBar::FLURRANT), secondUse - 600'000);
    runtime().dispatch([&] { field->removeFromParent(true); });
    pressDigit(1);
    EXPECT_GT(user().skillCooldowns.at(ActionBar::FLURRANT), secondUse);
}

}  // namespace ostrevan
