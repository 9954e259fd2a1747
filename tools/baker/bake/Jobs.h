#pragma once

#include "bake/Files.h"

namespace ostrevan::baker {

/// A few baked files that are made together.
struct Job {
    /// Unique among the jobs, without spaces: "atlases/general".
    std::string name;
    /// Everything that the files depend on, a version of the code that makes them included.
    std::string recipe;
    /// Writes the files below the given folder, at their paths within the assets. Runs beside other jobs.
    std::function<void(const Path& folder)> make;
};

/// Brings `assets` up to date: makes what the cache lacks, copies what changed, removes what no job makes any more.
/// Files that were not baked are left alone. Returns the number of jobs that had to be made.
size_t runJobs(const std::vector<Job>& jobs, const Path& cache, const Path& assets);

/// The files that the last `runJobs` left in `assets`.
std::vector<Path> bakedFiles(const Path& assets);

/// Calls `work` for 0..count-1 on all cores. Failures are gathered and thrown as one, when everything has run.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace ostrevan::baker
