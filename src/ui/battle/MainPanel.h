#pragma once

#include "framework/ui/UIObject.h"
#include "ui/battle/BattlePanel.h"

#include <array>
#include <memory>
#include <optional>

namespace ostrevan {

class Ancient;
class BattleUI;
class HeroPanel;
class ShopPanel;
class SkillPanel;
class SubPanel;

/// From left to right.
enum class Tab { Heroes, Skills, Shop, Ancients, Mercenaries, Transcendence };

/// The tab bar. It owns the six panels, of which one at most is open, and the battle panel above them.
class MainPanel : public UIObject {
public:
    explicit MainPanel(BattleUI& battleUI);
    ~MainPanel() override;

    BattlePanel& battlePanel() { return _battlePanel; }
    HeroPanel& heroPanel() const { return *_heroPanel; }
    SkillPanel& skillPanel() const { return *_skillPanel; }

    /// Builds the panels that are kept between visits. It needs the atlases.
    void preload();
    /// Offers the tabs and shows their badges as the record stands.
    void update();
    /// After a reset of the game: no tab is selected, and the heroes panel is built anew.
    void reset();

    /// Opens the tab's panel, or closes it when it is the open one.
    void selectTab(Tab tab);
    void selectNoTab();
    void selectAncientsTab() { selectTab(Tab::Ancients); }
    /// Opens the shop with the row of that premium item in view; an open shop is left as it is.
    void selectShopTab(int itemId = 0);
    /// The summoning popup bought a card, which the open ancients tab lists.
    void summonedAncient(const Ancient& ancient);
    void selectTranscendenceTab() { selectTab(Tab::Transcendence); }
    std::optional<Tab> currentTab() const { return _curTab; }

    /// Not while the heroes panel is open.
    void showHeroesAlert() { showTabAlert(Tab::Heroes); }
    void removeHeroesAlert() { setBadge(Tab::Heroes, false); }

    /// The bar and the battle panel, for as long as a GPU popup is open.
    void hideClassicUI();
    void showClassicUI();
    /// Under the hidden clan popup: the battle panel alone, without its zone strip.
    void showTitanUI();
    void hideTitanUI();

private:
    struct Slot {
        ClipPtr tab;
        std::unique_ptr<SubPanel> panel;
    };

    void setup() override;
    template <class Panel>
    Panel* addPanel(Tab tab);
    void registerTab(Tab tab);
    void showSelected(Tab tab, bool isSelected);
    void updateTabs();
    void showTabAlert(Tab tab);
    void setBadge(Tab tab, bool isShown);
    Slot& slot(Tab tab) { return _slots[static_cast<std::size_t>(tab)]; }

    BattleUI& _battleUI;
    BattlePanel _battlePanel;
    std::array<Slot, 6> _slots;
    std::optional<Tab> _curTab;

    HeroPanel* _heroPanel = nullptr;
    SkillPanel* _skillPanel = nullptr;
    ShopPanel* _shopPanel = nullptr;
};

}  // namespace ostrevan
