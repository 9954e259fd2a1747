/*
 * Turns an art folder into a list of jobs, each with a name, a recipe that stands for its input,
 * and a function that writes the result below the folder it is given. Sources are read and
 * drawings grouped by destination while the list is built; rendering and packing wait until a job
 * runs.
 */
#include "art/ArtJobs.h"

#include "art/Atlas.h"
#include "art/Fonts.h"
#include "art/Monster.h"

namespace ostrevan::baker {
namespace {

/// Part of the recipe of a sheet with a palette: raise it when the same frames come to give another palette.
constexpr const char* palettedRecipe = "paletted 3\n";

// The key of the picture is the file name, so a changed drawing looks for another file and old
// entries need no clearing. Drawings with equal keys share one file.
Image renderThroughCache(const Drawing& drawing, const Path& cache) {
    const Path file = cache / "frames" / (pictureKey(drawing) + ".png");
    if (std::filesystem::exists(file)) return Image::readPng(file);
    Image image = Image::rendered(drawing);
    publish(file, [&](const Path& temporary) { image.writePng(temporary); });
    return image;
}

Job atlasJob(const std::string& name, const std::vector<Drawing>& frames, std::function<Image(const Drawing&)> render,
             SheetColours colours = SheetColours::Full) {
    // The palette line keeps a paletted sheet's recipe apart from that of a full-colour sheet with
    // the same frames.
    const std::string recipe = atlasRecipe(frames) + (colours == SheetColours::Paletted ? palettedRecipe : "");
    // Captured by value, since the job runs after this call has returned.
    return {name, recipe, [=](const Path& folder) { writeAtlas(folder / name, frames, render, colours); }};
}

Job imageJob(const Drawing& drawing) {
    const std::string name = "images/" + drawing.name;
    return {name, pictureKey(drawing), [=](const Path& folder) {
                Image image = Image::rendered(drawing);
                image.bleed();
                image.writePng(folder / (name + ".png"));
            }};
}

Job copyJob(const std::string& name, const Path& file) {
    // The bytes are read once and serve as both recipe and output, so the two agree even if the
    // source changes before the job runs.
    const std::string bytes = readFile(file);
    return {name, bytes, [=](const Path& folder) { writeFile(folder / name, bytes); }};
}

/// What `read` gives for all the files, in their order.
template <typename Read>
auto readAll(const std::vector<Path>& files, Read read) {
    // With a slot per file made beforehand, the workers need no lock and the result keeps the
    // order of the files, whichever finishes first.
    std::vector<decltype(read(Path()))> lists(files.size());
    parallelFor(files.size(), [&](size_t i) { lists[i] = read(files[i]); });
    decltype(read(Path())) all;
    for (auto& list : lists)
        std::ranges::move(list, std::back_inserter(all));
    return all;
}

}  // namespace

std::vector<Job> artJobs(const Path& folder, const Path& cache) {
    const Studio studio(folder);
    std::map<std::string, std::vector<Drawing>> byDestination;
    for (const char* kind : {"atlases", "images"})
        for (Drawing& drawing :
             readAll(filesBelow(folder / kind, ".svg"), [&](const Path& file) { return studio.draw(file); }))
            byDestination[drawing.destination].push_back(std::move(drawing));

    // The longest jobs come first.
    std::vector<Job> jobs;
    // "images" is left out here because its drawings become separate files below, not a sheet.
    for (const auto& [atlas, frames] : byDestination)
        if (atlas != "images")
            jobs.push_back(atlasJob("atlases/" + atlas, frames,
                                    [cache](const Drawing& frame) { return renderThroughCache(frame, cache); }));
    // Without any images the lookup adds an empty list, and the loop does nothing.
    for (const Drawing& drawing : byDestination["images"])
        jobs.push_back(imageJob(drawing));
    // The first pose gives the sheet its name. These frames are rendered directly, not through the
    // frame cache.
    for (const MonsterPoses& poses :
         readAll(filesBelow(folder / "monsters", ".svg"), [&](const Path& file) { return drawMonsters(studio, file); }))
        // A monster's sheet is decoded while the fight goes on, so it is kept small.
        jobs.push_back(
            atlasJob("monsters/" + poses[0].name, animateMonster(poses), Image::rendered, SheetColours::Paletted));
    if (const auto fonts = filesBelow(folder / "fonts", ".xml"); !fonts.empty()) jobs.push_back(fontsJob(fonts));
    for (const Path& file : filesBelow(folder / "particles", ".xml"))
        jobs.push_back(copyJob("particles/" + file.filename().string(), file));
    return jobs;
}

}  // namespace ostrevan::baker
