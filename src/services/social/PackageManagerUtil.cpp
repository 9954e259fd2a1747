/*
 * Answers whether an app is installed from the platform's package list, whose pointer `init`
 * fetches and both queries share.
 */
#include "services/social/PackageManagerUtil.h"

#include "platform/native/SystemServices.h"
#include "platform/runtime/Log.h"

namespace ostrevan {

PackageManagerUtil& PackageManagerUtil::instance() {
    return singleton<PackageManagerUtil>();
}

void PackageManagerUtil::init() {
    try {
        // If this throws, the pointer keeps its earlier value, null at first, and `isPackageExist`
        // then returns false without a lookup.
        _packages = &native<InstalledPackages>();
    } catch (const std::exception& error) {
        logWarning("PackageManagerUtil: {}", error.what());
    }
}

bool PackageManagerUtil::isPackageExist(const std::string& name) const {
    return _packages && _packages->contains(name);
}

bool PackageManagerUtil::isSamsung() const {
    try {
        return isPackageExist("com.sec.android.app.samsungapps");
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace ostrevan
