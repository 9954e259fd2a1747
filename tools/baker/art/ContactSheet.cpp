/*
 * Draws a choice of pictures as a labelled grid and writes it as one PNG. The pictures are
 * gathered first, then the framing of each gives the row heights, and the cells are painted in
 * parallel and pasted at fixed places. Layout and painting derive scale and visible part from the
 * same framing, so a picture fits the row computed for it.
 */
#include "art/ContactSheet.h"

#include "art/Image.h"
#include "art/Monster.h"
#include "art/TextLayout.h"
#include "bake/Jobs.h"

#include <algorithm>
#include <cmath>

namespace ostrevan::baker {
namespace {

namespace fs = std::filesystem;

constexpr int screenWidth = 1700, labelHeight = 18, gap = 4;
/// The part of a monster's box that is worth showing, as fractions of it.
constexpr Box monsterView{{0.04, 0}, {0.92, 0.66}};

// Climbs from the source towards the root until a folder holds "palettes". If none does, the
// fallback is relative to the working directory.
Path artFolderOf(const Path& source) {
    for (Path folder = fs::absolute(source); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "palettes")) return folder;
    return "content/art";
}

std::vector<Drawing> picturesOf(const Studio& studio, const Path& file, bool all) {
    // Only monsters have further poses to show, and only when everything is asked for.
    if (studio.destinationOf(file) != "monsters" || !all) return studio.draw(file);
    std::vector<Drawing> pictures;
    for (const MonsterPoses& poses : drawMonsters(studio, file))
        pictures.insert(pictures.end(), poses.begin(), poses.end());
    return pictures;
}

std::vector<Drawing> collect(const SheetOptions& options) {
    // The art folder of the first source serves for all of them. An empty list of sources throws
    // here.
    const Studio studio(artFolderOf(options.sources.at(0)));
    std::vector<Drawing> pictures;
    for (const Path& source : options.sources)
        for (const Path& file : fs::is_directory(source) ? filesBelow(source, ".svg") : std::vector{source})
            for (Drawing& picture : picturesOf(studio, file, options.all))
                if (picture.name.find(options.only) != std::string::npos && (options.all || picture.keyFrame))
                    pictures.push_back(std::move(picture));
    if (pictures.empty()) throw std::runtime_error("there is nothing to show");
    return pictures;
}

/// The part of a picture that its cell shows, and how large.
struct Framing {
    Box view;
    double scale;

    Framing(const Drawing& picture, int cell) {
        const Point size = picture.size;
        view = {{}, size};
        if (picture.destination == "monsters")
            view = {{size.x * monsterView.corner.x, size.y * monsterView.corner.y},
                    {size.x * monsterView.size.x, size.y * monsterView.size.y}};
        // The view is never enlarged beyond the bake scale and fits one cell across and two down.
        // With a cell of 100, a view of 200 by 500 gets the smaller of .5 and .4, thus 80 by 200,
        // unless the bake scale is lower still.
        scale = std::min({double(bakeScale), cell / view.size.x, 2 * cell / view.size.y});
    }

    int height() const { return static_cast<int>(std::ceil(view.size.y * scale)); }
};

// The caller sets colour and position on the context beforehand. A name that is too long loses its
// middle, so both its start and its end stay readable.
void paintLabel(cairo_t* context, const std::string& text, int width) {
    const auto layout = layOutText(context, text, "Noto Sans 11px");
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_MIDDLE);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_cairo_show_layout(context, layout.get());
}

void paintPicture(cairo_t* context, const Drawing& picture, const SheetOptions& options) {
    const auto [view, scale] = Framing(picture, options.cell);
    // Read from the right: pixels back to picture units, origin to zero, the pose's movement,
    // scaling, the origin's place in the view, and centring in the cell. The first step is needed
    // because the SVG is painted at its scaled size.
    const Matrix m = Matrix::translation({std::round((options.cell - view.size.x * scale) / 2), 0}) *
                     Matrix::translation((picture.origin - view.corner) * scale) * Matrix::scaling({scale, scale}) *
                     picture.movement * Matrix::translation(picture.origin * -1) *
                     Matrix::scaling({1 / scale, 1 / scale});
    // Cairo goes into an error state on a matrix without an inverse and would then draw nothing
    // more, the label included. A picture squashed to no area has nothing to show anyway.
    if (m.determinant() == 0) return;
    const cairo_matrix_t placement{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // The group keeps the silhouette's operator away from the ground and lets alpha apply once to
    // the finished picture. Closing it also restores the transform and the clip for the label.
    cairo_push_group(context);
    cairo_transform(context, &placement);
    cairo_rectangle(context, 0, 0, picture.size.x * scale, picture.size.y * scale);
    cairo_clip(context);
    paintSvg(context, *picture.svg, picture.size * scale);
    if (options.silhouettes) {
        cairo_set_operator(context, CAIRO_OPERATOR_IN);
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_paint(context);
    }
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, picture.alpha);
}

Image paintCell(const Drawing& picture, int height, const SheetOptions& options) {
    return Image::painted(options.cell + gap, height + labelHeight + gap, [&](cairo_t* context) {
        const Rgb ground = Rgb::parse(options.ground);
        cairo_set_source_rgb(context, ground.red, ground.green, ground.blue);
        cairo_paint(context);
        cairo_translate(context, gap / 2, gap / 2);
        paintPicture(context, picture, options);
        // Green alone decides whether the ground counts as light, which calls for a black label,
        // or dark, for a white one.
        const double label = ground.green > 0.5 ? 0 : 1;
        cairo_set_source_rgb(context, label, label, label);
        // Uses the height of the row, not of this picture, so the labels in a row line up.
        cairo_move_to(context, 0, height);
        paintLabel(context, picture.name, options.cell);
    });
}

}  // namespace

void writeContactSheet(const Path& output, const SheetOptions& options) {
    const auto pictures = collect(options);
    const int pitch = options.cell + gap;
    const size_t wanted = static_cast<size_t>(options.columns > 0 ? options.columns : std::max(1, screenWidth / pitch));
    // No more columns than pictures, and at least one, as an empty collection has already thrown;
    // the divisions below depend on that.
    const size_t columns = std::min(wanted, pictures.size());

    // Rounds up: 23 pictures in 10 columns need 32 / 10 = 3 rows.
    std::vector<int> rowHeights((pictures.size() + columns - 1) / columns);
    for (size_t i = 0; i < pictures.size(); ++i)
        rowHeights[i / columns] = std::max(rowHeights[i / columns], Framing(pictures[i], options.cell).height());
    // Holds one entry more than there are rows; the last is the height of the sheet.
    std::vector<int> rowTops{0};
    for (const int height : rowHeights)
        rowTops.push_back(rowTops.back() + height + labelHeight + gap);

    Image sheet(static_cast<int>(columns) * pitch, rowTops.back());
    // Cells are exactly as large as their slots in the grid, so the workers paste into separate
    // parts of the sheet without a lock.
    parallelFor(pictures.size(), [&](size_t i) {
        sheet.paste(paintCell(pictures[i], rowHeights[i / columns], options), static_cast<int>(i % columns) * pitch,
                    rowTops[i / columns], 0);
    });
    sheet.writePng(output);
}

}  // namespace ostrevan::baker
