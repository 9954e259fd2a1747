#pragma once

#include "bake/Jobs.h"

namespace ostrevan::baker {

/// One job for each score below `folder`: "music/meadow.xml" becomes "music/meadow.ogg".
std::vector<Job> soundJobs(const Path& folder, const Path& cache);

}  // namespace ostrevan::baker
