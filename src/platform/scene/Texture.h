#pragma once

#include "platform/scene/Geometry.h"
#include "platform/scene/render/Sheet.h"

namespace ostrevan {

class Node;
class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture that any number of images can show: a region of a sheet, measured in design units.
class Texture {
public:
    /// How the region sits in the picture when its transparent margin was trimmed away, or when it is one pose of an
    /// animation whose frames share their pixels.
    struct Framing {
        Point size;        ///< of the untrimmed picture
        Point offset;      ///< of the region within it
        Matrix transform;  ///< moves the content and leaves the size alone
        float alpha = 1;
        std::optional<Insets> slice;  ///< the borders that keep their size when the picture is stretched
    };

    /// A whole PNG file; null when there is no such picture.
    static TexturePtr fromFile(const std::string& path, double scale = ART_SCALE);
    static TexturePtr fromBitmap(Bitmap bitmap, double scale = ART_SCALE);
    /// Renders `node` as it looks now. `transform` takes the place of the node's own and maps its coordinates into a
    /// transparent picture of `width` by `height` units.
    static TexturePtr fromNode(const Node& node, double width, double height, const Matrix& transform = {});

    explicit Texture(SheetPtr sheet);
    Texture(SheetPtr sheet, PixelRect region);
    Texture(SheetPtr sheet, PixelRect region, const Framing& framing);

    double width() const { return _framing.size.x; }
    double height() const { return _framing.size.y; }
    const SheetPtr& sheet() const { return _sheet; }
    const PixelRect& region() const { return _region; }
    const Framing& framing() const { return _framing; }
    /// Where the region lies in the picture, before the framing's transform.
    const Rect& content() const { return _content; }

    /// A part of this picture, given in sheet pixels from its untrimmed top left corner (a glyph of a bitmap font).
    TexturePtr subTexture(PixelRect part) const;

    /// The region alone on a sheet of its own, all white with its alpha kept.
    const SheetPtr& silhouette() const;
    /// The region alone on a sheet of its own, without colour.
    const SheetPtr& greyed() const;

private:
    SheetPtr filtered(Sheet::Filter filter) const;

    SheetPtr _sheet;
    PixelRect _region;
    Framing _framing;
    Rect _content;
    mutable SheetPtr _silhouette;
    mutable SheetPtr _greyed;
};

}  // namespace ostrevan
