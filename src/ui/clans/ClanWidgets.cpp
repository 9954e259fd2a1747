/*
 * Makes the parts that clan screens are put together from: centred texts, tap buttons, the title
 * plate and the scrolling list, and two small screens that use them. The list keeps its rows both
 * in a vector, which sets their order, and as children of the scrolled content, and it disposes a
 * row when it drops it. Its frame and panel reach the screen in `init`, not in the constructor.
 * The message screen fills itself in `build`, and its "OK" closes it before the caller's callback
 * runs.
 */
#include "ui/clans/ClanWidgets.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/gpu/GpuUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "platform/runtime/Runtime.h"
#include "ui/clans/ClanScreen.h"

#include <algorithm>

namespace ostrevan {

GpuVectorTextPtr clanText(int size, int width, int height, std::uint32_t color, const std::string& font) {
    auto text = std::make_shared<GpuVectorText>(font.empty() ? GpuTextManager::standardFont() : font, size, color,
                                                width, height, HAlign::Center);
    text->setFilters(std::nullopt, TextShadow{.color = 0});
    // Touches pass through to whatever lies under the text.
    text->setTouchable(false);
    return text;
}

void addClanButton(Sprite& holder, const LabelledButton& button, double y, std::function<void()> onTap,
                   std::string name) {
    const SpritePtr& display = button.display();
    // This places the display's pivot, so the button sits centred only if its pivot is in its
    // middle.
    display->setX(SCREEN_WIDTH / 2);
    display->setY(y);
    if (!name.empty()) display->setName(std::move(name));
    holder.addChild(display);
    GpuUIFunctionalityProvider::provideBasicButton(display, std::move(onTap),
                                                   GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
}

// The price must already be in place, as its left edge is measured in the button's own space, the
// one the label's x is taken in. With the label at 20 and the price at 150, the label becomes 150
// - 8 - 20 = 122 wide; a price too far left gives 0 rather than a negative width. The box is read
// before the narrowing, so the caller gets the old size.
Rect endLabelBefore(const LabelledButton& button, const Node& price) {
    constexpr double LABEL_TO_PRICE = 8;
    const TextFieldPtr& label = button.text();
    const Rect box{label->x(), label->y(), label->boxWidth(), label->boxHeight()};
    const double priceLeft = price.boundsIn(*button.display()).x;
    label->setWidth(std::max(priceLeft - LABEL_TO_PRICE - box.x, 0.0));
    return box;
}

// ---- Header --------------------------------------------------------------------------------------------------------

ClanHeader::ClanHeader(std::string_view title, std::string_view font)
    : _headerImage(_display->addChild(atlasImage("clan_header"))), _font(font) {
    _headerText = std::make_shared<GpuVectorText>(_font.empty() ? GpuTextManager::standardFont() : _font, 29, 0xFFFFFF,
                                                  330, 40, HAlign::Center);
    _headerText->setStandardFilter();
    _headerText->setTouchable(false);
    // One line on the plate: a long guild name or translation is shrunk, not wrapped past the plate's edge.
    _headerText->field().setWrap(false);
    _headerText->field().setVAlign(VAlign::Center);
    if (_font == GpuTextManager::SYSTEM_FONT)
        _headerText->setLiteralText(title);
    else
        GpuTextManager::setText(_headerText, title);
    // Comes after the text, the wrap and the alignment, because the size that fits depends on
    // them.
    _headerText->autoSizeFont();
    _headerText->setName("headerText");
    _display->addChild(_headerText);
    GpuUtils::alignPivot(*_headerText);
    // The pivot is now the middle, so half the size is added to keep the left edge at 8: a width
    // of 330 gives x = 173.
    _headerText->setX(8 + _headerText->width() / 2);
    _headerText->setY(4 + _headerText->height() / 2);
    alignPivot();
}

// ---- List ----------------------------------------------------------------------------------------------------------

ClanScrollbarWrapper::ClanScrollbarWrapper(SpritePtr holder, Area area)
    : _display(std::move(holder)), _area(area), _scrollBg(atlasImage("scroll_bg")), _panel(std::make_shared<Sprite>()),
      _scrollContent(std::make_shared<Sprite>()) {
    // The cast drops a half pixel, so a margin of 70.5 becomes 70; frame and panel share the value
    // and stay aligned.
    const double x = static_cast<int>((SCREEN_WIDTH - area.width) / 2);
    _scrollBg->setWidth(area.width);
    _scrollBg->setHeight(area.height);
    _scrollBg->setX(x);
    _scrollBg->setY(area.y);
    _scrollBg->setTouchable(false);
    _panel->setX(x);
    _panel->setY(area.y);
    // In the panel's own coordinates, hence from 0, 0. The clip stays put while the content moves
    // inside it.
    _panel->setClipRect(Rect{0, 0, area.width, area.height});
    _panel->setName("clanList");
}

// Without an earlier `dispose` this releases just the scroller and the rows, and leaves the holder
// to the screen.
ClanScrollbarWrapper::~ClanScrollbarWrapper() {
    if (!_isDisposed) {
        _scroll.dispose();
        removeAllFromEntries();
    }
}

void ClanScrollbarWrapper::init() {
    _display->addChild(_scrollBg);
    _display->addChild(_panel);
    _panel->addChild(_scrollContent);
    _scroll.setBoundWidth(_area.width);
    _scroll.setBoundHeight(_area.height);
    _scroll.setContent(_scrollContent);
    // Over the whole area: a touch between the rows, or on rows that take none (the portraits of the hunt log),
    // drags the list too.
    _scroll.setGpuTouch(_panel, Rect{0, 0, _area.width, _area.height});
    _scroll.setOrientation(Scroller::Orientation::Vertical);
}

// The row's y is taken as it is, but a later insertion or removal resets it to index times pitch,
// so the caller should place it by the same rule.
void ClanScrollbarWrapper::addToScrollContent(const NodePtr& row) {
    _scrollContent->addChild(row);
    _entries.push_back(row);
    _scroll.updateContentDimensions();
}

void ClanScrollbarWrapper::removeFromEntries(const NodePtr& row) {
    const auto found = std::find(_entries.rbegin(), _entries.rend(), row);
    if (found == _entries.rend()) return;
    // Disposed before the erase, since `row` may refer to the very element that the erase removes.
    row->dispose();
    // A reverse iterator's `base` points one element further on, so the step comes first: for a
    // row found at index 1, `found.base()` is index 2 and `std::next(found).base()` is index 1.
    _entries.erase(std::next(found).base());
    layOut();
}

void ClanScrollbarWrapper::insertIntoEntries(const NodePtr& row, std::size_t index) {
    // An index past the end appends: 9 in a list of three becomes 3.
    _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(std::min(index, _entries.size())), row);
    layOut();
}

// Also puts an inserted row into the content, as `insertIntoEntries` adds it to the vector alone.
// With a pitch of 120 the row at index 2 lands at y = 240.
void ClanScrollbarWrapper::layOut() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        _entries[i]->setY(static_cast<double>(i) * _area.rowHeight);
        _scrollContent->addChild(_entries[i]);
    }
    _scroll.updateContentDimensions();
}

void ClanScrollbarWrapper::removeAllFromEntries() {
    while (!_entries.empty()) {
        _entries.back()->dispose();
        _entries.pop_back();
    }
}

void ClanScrollbarWrapper::setVisible(bool visible) {
    _scrollBg->setVisible(visible);
    _panel->setVisible(visible);
}

void ClanScrollbarWrapper::dispose() {
    if (_isDisposed) return;
    // Set at once, so that a second call and the destructor find nothing left to do.
    _isDisposed = true;
    removeAllFromEntries();
    _scroll.dispose();
    _scrollContent->dispose();
    _scrollBg->dispose();
    _panel->dispose();
    _display->dispose();
}

// ---- Message screen ------------------------------------------------------------------------------------------------

ClanMessageScreen::ClanMessageScreen(ClanScreen& host, std::string message, std::function<void()> onClose,
                                     std::string description)
    : ClanSubScreen(host), _message(std::move(message)), _description(std::move(description)),
      _closeCallback(std::move(onClose)) {}

void ClanMessageScreen::build() {
    addCloseButton();
    const double middle = screenHeight() / 2;

    const GpuVectorTextPtr message = _display->addChild(clanText(29, 600, 200));
    GpuTextManager::setText(message, _message);
    message->setX((SCREEN_WIDTH - 600) / 2);
    // The box is 200 high, so it ends 10 above the middle.
    message->setY(middle - 210);

    _okButton = _clanScreen.createShortButton(_("OK"));
    addClanButton(*_display, *_okButton, middle, [this] {
        // Copied first, because closing may destroy this screen together with the member and this
        // lambda; nothing after the close touches `this`.
        const std::function<void()> onClose = _closeCallback;
        onCloseClick();
        if (onClose) onClose();
    });

    const GpuVectorTextPtr description = _display->addChild(clanText(29, 600, 200));
    GpuTextManager::setText(description, _description);
    description->setX((SCREEN_WIDTH - 600) / 2);
    description->setY(middle + _okButton->height());
}

// ---- Rewards screen ------------------------------------------------------------------------------------------------

ClanRewardsScreen::ClanRewardsScreen(ClanScreen& host) : ClanSubScreen(host) {
    // Made here and not in `build`, so the title appears together with the background.
    const GpuVectorTextPtr title = _display->addChild(clanText(29, 300, 70));
    GpuTextManager::setText(title, _("Clan Rewards"));
    title->setX(25);
    title->setY(26);
}

}  // namespace ostrevan
