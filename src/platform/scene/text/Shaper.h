#pragma once

#include "platform/scene/text/TextLayout.h"

#include <span>

namespace ostrevan {

/// Turns text into positioned glyphs of the vector faces: shaping, font fallback and line breaking, by Pango.
///
/// Everything is shaped unhinted at one size and scaled, so a text breaks alike in every window and a new font size
/// loads no new fonts. The faces in its layouts are valid for as long as it lives.
class Shaper {
public:
    Shaper();
    ~Shaper();

    void setLanguage(std::string_view code);
    TextLayout layOut(std::string_view text, std::span<const TextSpan> spans, const TextFormat& format,
                      std::optional<double> wrapWidth);

private:
    class Engine;
    std::unique_ptr<Engine> _engine;
};

}  // namespace ostrevan
