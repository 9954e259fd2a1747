#pragma once

#include "framework/ui/UIObject.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ostrevan {

/// A box with a header and a body text. It takes no input, and callers may move its display after showing it.
class GenericTooltip : public UIObject {
public:
    /// Beside the anchor, or without one beside the pointer. The texts may hold markup, and the header may be empty.
    void showTooltip(std::string_view header, std::string_view body, const NodePtr& anchor = nullptr,
                     bool hideOnNextTouch = false);
    /// Where most screens want it: centred across the screen, at `top` or else a little above the middle.
    void showCentred(std::string_view header, std::string_view body, std::optional<double> top = std::nullopt);
    /// To the anchor's right, or to its left where there is no room.
    void positionToAnchor(const Node& anchor);
    /// Shrinks the body's letters until the box is at most `height` high, but not below the smallest size that
    /// reads well, at which a long body stays whole and overflows. The next texts start at full size again.
    void fitHeight(double height);
    /// Moves the box as little as it can, up, down or aside, so that it covers none of `kept` and stays on the stage
    /// below `top`, both in stage coordinates. Where no gap is high enough, the box grows wider, up to the screen's
    /// width less its margins, and its body wraps anew; only where even the widest box fits nowhere does the body
    /// shrink, to fit the gap that asks least of it. The next texts start at the layout's width again.
    void keepClearOf(const std::vector<Rect>& kept, double top);

protected:
    void setup() override;
    void onHide() override { _nextTouch.disconnect(); }

    /// The body below the header, and the box around both, as the texts now measure.
    void fitBox();

    TextFieldPtr _header;
    TextFieldPtr _body;
    double _headerSize = 0;  ///< as the layout writes them
    double _bodySize = 0;

private:
    void setTexts(std::string_view header, std::string_view body);
    void placeAboveStageBottom(Point position);
    /// The box, and its texts within their margins, this wide.
    void setBoxWidth(double width);
    /// The coordinates that the box is placed in.
    const Node& space() const;

    NodePtr _background;
    double _layoutWidth = 0;
    double _textMargins = 0;  ///< what the box is wider than its texts
    Connection _nextTouch;
};

/// The game's one tooltip, above all screens.
class TooltipManager : public GenericTooltip {
public:
    static TooltipManager& instance();

    /// Shrinks the chosen texts to fit their fields, until the tooltip next hides.
    void autoSizeTextFields(bool header = false, bool body = false);

private:
    void onHide() override;

    bool _hiddenRevert = false;
};

}  // namespace ostrevan
