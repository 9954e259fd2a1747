#pragma once

#include "framework/ui/UISoundProvider.h"
#include "platform/scene/Clip.h"

#include <functional>
#include <optional>
#include <string>

/// Turns a clip of a classic layout into a button. It stays one until it is disabled or disposed, so a screen that
/// disposes its display has undone all its buttons.
namespace ostrevan::UIFunctionalityProvider {

inline constexpr const char* DEFAULT_UP_FRAME = "up";
inline constexpr const char* DEFAULT_OVER_FRAME = "over";

using Handler = std::function<void()>;

struct ButtonOptions {
    std::optional<std::string> label;
    /// In place of the default looks.
    Handler onOver;
    Handler onOut;
    int labelSize = -1;
    int clickSoundId = UISoundProvider::DEFAULT_SOUND;
    int overSoundId = UISoundProvider::KEEP_SOUND;
};

/// Replaces any earlier binding of the clip. The click's place is `Stage::pointerPosition`. Throws for null.
void provideBasicButton(const ClipPtr& clip, Handler onClick, ButtonOptions options = {});
void disableBasicButton(const ClipPtr& clip, const std::optional<std::string>& label = std::nullopt);

/// Made a button, enabled or not.
bool isBasicButton(const Node& node);

/// The default looks: the frames "over" and "up", else frames 2 and 1, else a slight swelling.
void basicButtonOver(Clip& clip);
void basicButtonOut(Clip& clip);

/// Writes into the clip's child `textField`.
void setButtonText(const ClipPtr& clip, std::string_view text, int size = -1);

/// Buttons made from now on are silent.
void disableDefaultSound();

}  // namespace ostrevan::UIFunctionalityProvider
