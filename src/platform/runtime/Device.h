#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

/// What the game believes it runs on.
enum class Device { Android, IOS, Desktop };

/// The operating system's name: "Android", "iOS" or "Linux".
constexpr std::string_view manufacturerOf(Device device) {
    return device == Device::Android ? "Android" : device == Device::IOS ? "iOS" : "Linux";
}

/// The stage in design units.
inline constexpr int STAGE_WIDTH = 640;
constexpr int stageHeightOf(Device device) {
    return device == Device::Desktop ? 853 : 1136;
}

/// The languages that the device's owner prefers, best first, as codes like "pt-br".
std::vector<std::string> deviceLanguages();

/// The bytes of memory that the process holds now.
std::size_t memoryInUse();

}  // namespace ostrevan
