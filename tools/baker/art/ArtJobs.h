#pragma once

#include "bake/Jobs.h"

namespace ostrevan::baker {

/// The jobs that bake an art folder: atlases, images, monsters, fonts and particle emitters.
/// The frames of atlases are kept in the cache one by one, so that a change renders only what it touches.
std::vector<Job> artJobs(const Path& folder, const Path& cache);

}  // namespace ostrevan::baker
