#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

#include <string_view>

namespace ostrevan {

/// The big button at the right end of a row: a label over a price. It is placed by its middle, and has no tap
/// behaviour of its own (see `ListRow::addActionButton`).
class ActionButton : public GpuUIObject {
public:
    static constexpr double LABEL_SIZE = 24;

    /// `currencyIcon` is a frame of the general atlas: "goldIcon", "soul", "rubyIcon" or "eyeball".
    explicit ActionButton(std::string_view currencyIcon, double width = 180, double height = 98);

    /// One or two lines.
    void setLabel(std::string_view text, double size = LABEL_SIZE);
    /// An empty text takes the price and its icon away.
    void setCost(std::string_view text);

    /// Only the look: a greyed button still takes touches.
    bool isGreyed() const { return _isGreyed; }
    void setGreyed(bool isGreyed);

private:
    ImagePtr _face;
    ImagePtr _costIcon;
    TextFieldPtr _label;
    TextFieldPtr _cost;
    double _width;
    double _height;
    bool _isGreyed = false;
};

}  // namespace ostrevan
