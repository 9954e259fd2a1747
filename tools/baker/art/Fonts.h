#pragma once

#include "bake/Jobs.h"

namespace ostrevan::baker {

/// Bakes the font sources of an art folder: `atlases/fonts`, with a region for each, and `fonts/<name>.xml`.
Job fontsJob(const std::vector<Path>& sources);

}  // namespace ostrevan::baker
