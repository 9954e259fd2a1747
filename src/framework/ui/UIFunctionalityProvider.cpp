/*
 * Binds click, over and out handlers to a clip and gives it the look of a button, with the state
 * of each button kept in a table by node. provideBasicButton replaces the earlier listeners;
 * disableBasicButton drops them but leaves the mark that the clip was made a button. Without
 * handlers of the caller's own, over and out switch frames or, on a clip of one unlabelled frame,
 * swell it and shrink it back.
 */
#include "framework/ui/UIFunctionalityProvider.h"

#include "core/GameError.h"
#include "framework/ui/TextManager.h"
#include "framework/utils/NodeTable.h"
#include "platform/runtime/Log.h"

namespace ostrevan::UIFunctionalityProvider {
namespace {

constexpr double OVER_SCALE = 1.08;

struct Settings {
    bool isSoundDisabled = false;
};

struct Button {
    /// The scale that the layout gave it, known while it is swollen.
    std::optional<Point> restingScale;
    Connections listeners;
    bool wasProvided = false;  // a disabled button still looks like one
};

void swell(Clip& clip) {
    auto& resting = NodeTable<Button>::of(clip)->restingScale;
    // Taken once, so that a second over without an out between stays at 1.08 times the resting
    // scale instead of growing to about 1.17.
    if (!resting) resting = {clip.scaleX(), clip.scaleY()};
    clip.setScale(resting->x * OVER_SCALE, resting->y * OVER_SCALE);
}

void rest(Clip& clip) {
    const auto button = NodeTable<Button>::find(clip);
    // Emptying the stored scale makes a second out do nothing and lets the next over read the
    // scale afresh.
    if (const auto resting = button ? std::exchange(button->restingScale, std::nullopt) : std::nullopt)
        clip.setScale(resting->x, resting->y);
}

auto calling(Handler handler) {
    return [handler = std::move(handler)](const MouseEvent&) { handler(); };
}

}  // namespace

void provideBasicButton(const ClipPtr& clip, Handler onClick, ButtonOptions options) {
    if (!clip) throw GameError("setButton display is null!");
    clip->gotoAndStop(1);
    clip->setUseHandCursor(true);
    clip->setMouseChildren(false);

    // The sound listens first: a handler that closes its screen takes every later listener with it.
    if (!singleton<Settings>().isSoundDisabled)
        UISoundProvider::provideBasicButton(*clip, options.clickSoundId, options.overSoundId);

    // The clip is captured by reference, since a shared pointer in its own listeners would keep it
    // alive.
    if (!options.onOver) options.onOver = [&clip = *clip] { basicButtonOver(clip); };
    if (!options.onOut) options.onOut = [&clip = *clip] { basicButtonOut(clip); };
    const auto button = NodeTable<Button>::of(*clip);
    button->wasProvided = true;
    Connections& listeners = button->listeners;
    // Without this, a clip bound twice would run both click handlers.
    listeners.clear();
    if (onClick) listeners += clip->events().click.connect(calling(std::move(onClick)));
    listeners += clip->events().mouseOver.connect(calling(std::move(options.onOver)));
    listeners += clip->events().mouseOut.connect(calling(std::move(options.onOut)));

    if (options.label) setButtonText(clip, *options.label, options.labelSize);
}

void disableBasicButton(const ClipPtr& clip, const std::optional<std::string>& label) {
    if (!clip) return logDebug("--> UIFunctionalityProvider disableBasicButton display is null!");
    // Has to happen here, because the out listener that would shrink the clip is dropped below.
    rest(*clip);
    clip->setUseHandCursor(false);
    if (const auto button = NodeTable<Button>::find(*clip)) button->listeners.clear();
    if (label) setButtonText(clip, *label);
    UISoundProvider::disableBasicButton(*clip);
}

bool isBasicButton(const Node& node) {
    const auto button = NodeTable<Button>::find(node);
    return button && button->wasProvided;
}

void basicButtonOver(Clip& clip) {
    if (clip.hasLabel(DEFAULT_OVER_FRAME))
        clip.gotoAndStop(DEFAULT_OVER_FRAME);
    else if (clip.totalFrames() == 1)
        swell(clip);
    else
        clip.gotoAndStop(2);
}

void basicButtonOut(Clip& clip) {
    if (clip.hasLabel(DEFAULT_UP_FRAME))
        clip.gotoAndStop(DEFAULT_UP_FRAME);
    else if (clip.totalFrames() == 1)
        rest(clip);
    else
        clip.gotoAndStop(1);
}

void setButtonText(const ClipPtr& clip, std::string_view text, int size) {
    const auto field = clip->find<TextField>("textField");
    if (!field)
        return logDebug("UIFUnctionalityProvider setButtonText {} does not have textField defined!", clip->name());
    TextManager::setText(field, text, size);
    // The label must not take the pointer from the clip, also where setButtonText is called on its
    // own.
    field->setTouchable(false);
}

void disableDefaultSound() {
    // Read when a button is made; nothing here sets it back.
    singleton<Settings>().isSoundDisabled = true;
}

}  // namespace ostrevan::UIFunctionalityProvider
