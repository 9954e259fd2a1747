#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "framework/gpu/GpuVectorText.h"
#include "framework/scroll/Scroller.h"
#include "platform/scene/Image.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

class ClanScreen;

/// Puts a clan button across the middle of the screen at `y`, and makes it a tap button with the press effect.
void addClanButton(Sprite& holder, const LabelledButton& button, double y, std::function<void()> onTap,
                   std::string name = "");

/// Narrows a button's label so that it ends before a price that stands on the button's right end, and gives the
/// label's box as it was.
Rect endLabelBefore(const LabelledButton& button, const Node& price);

/// A text field of the clan screens: the standard font unless said, white, centred in its box, with a drop shadow.
GpuVectorTextPtr clanText(int size, int width, int height, std::uint32_t color = 0xFFFFFF,
                          const std::string& font = "");

/// The title plate at the top of a clan screen, placed by its middle.
class ClanHeader : public GpuUIObject {
public:
    /// The title comes translated, or is a name that a player typed; with `GpuTextManager::SYSTEM_FONT` it is shown
    /// exactly as it is, whatever the language.
    explicit ClanHeader(std::string_view title, std::string_view font = "");

    const GpuVectorTextPtr& title() const { return _headerText; }

private:
    ImagePtr _headerImage;
    GpuVectorTextPtr _headerText;
    std::string _font;
};

/// Where a clan list lies, centred across the screen.
struct ClanListArea {
    double y = 160;
    double width = 620;
    double height = 600;
    /// The pitch to which the rows close up.
    double rowHeight = 120;
};

/// A framed, clipped list of rows that scrolls up and down, the rows one pitch apart; the list owns them.
class ClanScrollbarWrapper {
public:
    using Area = ClanListArea;
    static constexpr double ROW_HEIGHT = 120;

    /// `holder` is the screen's display, which the list's `dispose` disposes as well.
    explicit ClanScrollbarWrapper(SpritePtr holder, Area area = {});
    ~ClanScrollbarWrapper();
    ClanScrollbarWrapper(const ClanScrollbarWrapper&) = delete;
    ClanScrollbarWrapper& operator=(const ClanScrollbarWrapper&) = delete;

    /// Puts the frame and the list on the holder and starts scrolling.
    void init();
    /// The caller has placed the row.
    void addToScrollContent(const NodePtr& row);
    /// Puts the row at `index` (at most the length) and lays every row out anew.
    void insertIntoEntries(const NodePtr& row, std::size_t index);
    /// Closes the gap that the row leaves; a row that is not in the list changes nothing.
    void removeFromEntries(const NodePtr& row);
    void removeAllFromEntries();
    int length() const { return static_cast<int>(_entries.size()); }
    double scrollBgHeight() const { return _scrollBg->height(); }
    double scrollBgY() const { return _scrollBg->y(); }
    void setVisible(bool visible);
    const SpritePtr& content() const { return _scrollContent; }
    void dispose();

private:
    void layOut();

    SpritePtr _display;
    Area _area;
    ImagePtr _scrollBg;
    SpritePtr _panel;
    SpritePtr _scrollContent;
    Scroller _scroll;
    std::vector<NodePtr> _entries;
    bool _isDisposed = false;
};

/// One message with an "OK" button, over the other clan screens.
class ClanMessageScreen : public ClanSubScreen {
public:
    /// `onClose` runs after "OK", not after the close button. Both texts come translated.
    ClanMessageScreen(ClanScreen& host, std::string message, std::function<void()> onClose = nullptr,
                      std::string description = "");

private:
    void build() override;

    std::string _message;
    std::string _description;
    std::function<void()> _closeCallback;
    std::shared_ptr<ShortButton> _okButton;
};

/// "Clan Rewards", with nothing yet but its close button.
class ClanRewardsScreen : public ClanSubScreen {
public:
    explicit ClanRewardsScreen(ClanScreen& host);

private:
    void build() override { addCloseButton(); }
};

}  // namespace ostrevan
