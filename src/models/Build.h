#pragma once

namespace ostrevan {

/// This build's number. The migration stamps it on every record that it has seen.
inline constexpr int BUILD = 103;
inline constexpr bool TEST_BUILD = false;

}  // namespace ostrevan
