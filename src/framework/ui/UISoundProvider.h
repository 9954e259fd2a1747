#pragma once

#include "platform/scene/Node.h"

#include <functional>

/// The click and pointer-over sounds of classic buttons. Ids are rows of the table "soundEffects".
namespace ostrevan::UISoundProvider {

inline constexpr int DEFAULT_SOUND = 0;
/// Leaves whatever sound the button had, which for a new one is none.
inline constexpr int KEEP_SOUND = -1;

struct Settings {
    /// Buttons are silent without it.
    std::function<void(int soundId)> playSoundFunction;
    int defaultMouseClickId = 23;
    int defaultMouseOverId = 57;
};
Settings& settings();

void provideBasicButton(Node& clip, int clickSoundId = DEFAULT_SOUND, int overSoundId = DEFAULT_SOUND);
/// The ids stay with the clip.
void disableBasicButton(Node& clip);

}  // namespace ostrevan::UISoundProvider
