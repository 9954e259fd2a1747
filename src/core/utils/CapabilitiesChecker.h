#pragma once

namespace ostrevan {

/// Which kind of device the game runs on.
namespace CapabilitiesChecker {

bool isIOS();
bool isWindows();
bool isAndroid();
bool isMobile();
bool isDesktop();

/// Whether `_` turns click words into tap words. Off until the application switches it on.
bool mobileStrings();
void setMobileStrings(bool isOn);

}  // namespace CapabilitiesChecker

}  // namespace ostrevan
