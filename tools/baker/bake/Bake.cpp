/*
 * Bakes the content folders into the assets folder, and can skip the work if nothing has changed.
 * bake gathers the jobs of each source kind and runs them together; bakeIfTouched first compares a
 * digest of the program, the sources and the baked files with the stamp left by its last bake.
 */
#include "bake/Bake.h"

#include "art/ArtJobs.h"
#include "bake/Jobs.h"
#include "sound/SoundJobs.h"

#include <fmt/format.h>

#include <array>

namespace ostrevan::baker {
namespace {

namespace fs = std::filesystem;

/// A folder of the content and what turns it into jobs.
struct SourceKind {
    const char* folder;
    std::vector<Job> (*jobs)(const Path& folder, const Path& cache);
};

constexpr std::array sourceKinds{
    SourceKind{"art", artJobs},
    SourceKind{"sound", soundJobs},
};

std::string describe(const Path& file) {
    std::error_code missing;
    // The error code keeps a missing file from throwing; it is described with the values that
    // these calls return on failure.
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file, missing),
                       fs::last_write_time(file, missing).time_since_epoch().count());
}

std::string describeSources(const Path& content, const Path& program) {
    std::string text = describe(program);
    for (const SourceKind& kind : sourceKinds)
        for (const Path& file : filesBelow(content / kind.folder))
            text += describe(file);
    return text;
}

std::string describeBaked(const Path& assets) {
    std::string text;
    for (const Path& file : bakedFiles(assets))
        text += describe(file);
    return text;
}

}  // namespace

size_t bake(const BakeFolders& folders) {
    std::vector<Job> jobs;
    for (const SourceKind& kind : sourceKinds)
        std::ranges::move(kind.jobs(folders.content / kind.folder, folders.cache), std::back_inserter(jobs));
    return runJobs(jobs, folders.cache, folders.assets);
}

size_t bakeIfTouched(const BakeFolders& folders, const Path& program) {
    const Path stamp = folders.assets / ".stamp";
    const std::string sources = describeSources(folders.content, program);
    if (fs::exists(stamp) && readFile(stamp) == digest(sources + describeBaked(folders.assets))) return 0;
    const size_t made = bake(folders);
    // The sources are as listed before baking, so a file edited meanwhile sets off another bake
    // next time, while the baked files are listed afresh.
    writeFile(stamp, digest(sources + describeBaked(folders.assets)));
    return made;
}

}  // namespace ostrevan::baker
