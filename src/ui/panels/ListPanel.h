#pragma once

#include "ui/panels/SubPanel.h"
#include "ui/widgets/LabelledButtons.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ToggleQuantityButton.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrevan {

/// What all tab panels share: the wooden ground, the scrolled list, the close button, the slide in with the battle
/// making room, and the refresh. A subclass fills in the five private hooks at the end.
class ListPanel : public SubPanel {
public:
    enum class Lifetime {
        Kept,     ///< built once, when the assets are in or else at the first opening
        PerVisit  ///< built at every opening, disposed at every closing
    };

    struct Options {
        Lifetime lifetime = Lifetime::Kept;
        double refreshSeconds = 0.05;
        /// A band at the top that does not scroll. The list shows below it, but still counts from the panel's top.
        double headerHeight = 0;
    };

    void activate() final;
    void deactivate() final;
    void dispose() final;
    /// Runs `refresh` unless the panel is closed or a popup hides it.
    void update() override;

protected:
    ListPanel(BattleUI& battleUI, const Options& options) : SubPanel(battleUI), _options(options) {}

    // While the panel is built

    ScrollList& list() const { return *_list; }
    /// Where the rows go, and whatever scrolls with them.
    const SpritePtr& entryHolder() const { return _list->holder(); }
    /// At the left end of the panel's top edge.
    ToggleQuantityButton& addQuantityToggle(std::function<void()> onChange);
    /// A `LongButton` or `ShortButton` that scrolls with the rows, centred across the list with its middle at `y`.
    template <class Button = LongButton>
    Button& addListButton(std::string_view label, double y, std::function<void()> onTap) {
        Button& button = addWidget<Button>(*entryHolder(), label, ButtonLook::Panel);
        placeListButton(button, y, std::move(onTap));
        return button;
    }
    /// Puts a widget of the list into the holder, or takes it out. The list measures its hidden rows too, so a
    /// button that is not offered leaves the list rather than leave a gap at its end.
    void showInList(GpuUIObject& widget, bool isShown);
    /// Any widget, which lasts until the panel is disposed.
    template <class Widget, class... Args>
    Widget& addWidget(Sprite& parent, Args&&... args) {
        const auto widget = std::make_shared<Widget>(std::forward<Args>(args)...);
        parent.addChild(widget->display());
        _widgets.push_back(widget);
        return *widget;
    }

    /// Calls at that interval on the battle's clock, until the panel closes.
    void repeatWhileOpen(double seconds, std::function<void()> action);

    /// Cleared when the panel is disposed.
    Connections _connections;

private:
    void setup() final;
    void placeListButton(LabelledButton& button, double y, std::function<void()> onTap);

    /// Adds the rows and buttons to the ground and the empty list.
    virtual void buildContent() = 0;
    /// Drops the rows. Whatever else is in the display goes with it.
    virtual void disposeContent() = 0;
    virtual void refresh() = 0;
    virtual void onOpened() {}
    virtual void onClosed() {}

    Options _options;
    ScrollList* _list = nullptr;
    std::vector<std::shared_ptr<GpuUIObject>> _widgets;
    Connections _whileOpen;
};

}  // namespace ostrevan
