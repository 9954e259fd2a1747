/*
 * Answers device questions from the runtime's current device, asked afresh on each call. The
 * wording flag is a separate shared setting that no device check touches.
 */
#include "core/utils/CapabilitiesChecker.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

struct Wording {
    bool usesTapWords = false;
};

bool runsOn(std::string_view system) {
    // A match anywhere in the manufacturer's text is enough, so the name may stand among other
    // words.
    return contains(manufacturerOf(Runtime::current().device()), system);
}

}  // namespace

bool CapabilitiesChecker::isIOS() {
    return runsOn("iOS");
}

bool CapabilitiesChecker::isWindows() {
    return runsOn("Windows");
}

bool CapabilitiesChecker::isAndroid() {
    return runsOn("Android");
}

bool CapabilitiesChecker::isMobile() {
    return isAndroid() || isIOS();
}

bool CapabilitiesChecker::isDesktop() {
    return Runtime::current().device() == Device::Desktop;
}

bool CapabilitiesChecker::mobileStrings() {
    return singleton<Wording>().usesTapWords;
}

void CapabilitiesChecker::setMobileStrings(bool isOn) {
    singleton<Wording>().usesTapWords = isOn;
}

}  // namespace ostrevan
