#pragma once

#include <string>

namespace ostrevan {

class InstalledPackages;

/// Asks an Android device which apps it has. Before `init`, which the game does not run, the answer is always no.
class PackageManagerUtil {
public:
    static PackageManagerUtil& instance();

    void init();
    bool isPackageExist(const std::string& name) const;
    /// Whether the device has that maker's app store. False on any error.
    bool isSamsung() const;

private:
    const InstalledPackages* _packages = nullptr;
};

}  // namespace ostrevan
