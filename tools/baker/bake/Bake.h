#pragma once

#include "bake/Files.h"

namespace ostrevan::baker {

struct BakeFolders {
    Path content;
    Path assets;
    /// May be shared by runs that happen at the same time.
    Path cache;
};

/// Bakes the content into the assets. Returns the number of jobs that were not found in the cache.
size_t bake(const BakeFolders& folders);

/// Like `bake`, but does not so much as read the sources if no file, nor `program`, was touched since the last time.
size_t bakeIfTouched(const BakeFolders& folders, const Path& program);

}  // namespace ostrevan::baker
