/*
 * Gives a clip its click and pointer-over sounds. The chosen ids are kept for each clip in a
 * `NodeTable`, so a later call can change one and keep the other. Old listeners are dropped before
 * new ones are connected, so repeated calls do not stack sounds.
 */
#include "framework/ui/UISoundProvider.h"

#include "framework/utils/NodeTable.h"

namespace ostrevan::UISoundProvider {
namespace {

struct ButtonSounds {
    int clickId = 0;
    int overId = 0;
    Connections listeners;
};

// A given -1 leaves the stored id, 0 stores the default, such as 23 for a click, and 7 stores 7.
void store(int& stored, int given, int defaultId) {
    if (given != KEEP_SOUND) stored = given == DEFAULT_SOUND ? defaultId : given;
}

auto playing(int soundId) {
    // The id is fixed on connecting, but the play function is looked up at each event, so it may
    // be set after the buttons are made.
    return [soundId](const MouseEvent&) {
        if (soundId != 0 && settings().playSoundFunction) settings().playSoundFunction(soundId);
    };
}

}  // namespace

Settings& settings() {
    return singleton<Settings>();
}

void provideBasicButton(Node& clip, int clickSoundId, int overSoundId) {
    const auto sounds = NodeTable<ButtonSounds>::of(clip);
    store(sounds->clickId, clickSoundId, settings().defaultMouseClickId);
    store(sounds->overId, overSoundId, settings().defaultMouseOverId);
    sounds->listeners.clear();
    sounds->listeners += clip.events().click.connect(playing(sounds->clickId));
    sounds->listeners += clip.events().mouseOver.connect(playing(sounds->overId));
}

void disableBasicButton(Node& clip) {
    if (const auto sounds = NodeTable<ButtonSounds>::find(clip)) sounds->listeners.clear();
}

}  // namespace ostrevan::UISoundProvider
