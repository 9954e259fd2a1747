#pragma once

#include "platform/scene/render/Bitmap.h"

#include <functional>
#include <memory>

namespace ostrevan {

class DrawList;
class Sheet;
using SheetPtr = std::shared_ptr<Sheet>;

/// Pictures are baked with this many pixels to a design unit.
constexpr double ART_SCALE = 2;

/// The pixels behind textures: one picture on the graphics card. A sheet knows its size at once, but its pixels are
/// made only when it is first drawn, so a scene that is never drawn costs next to nothing.
class Sheet {
public:
    using Painter = std::function<Bitmap()>;
    using Filter = void (*)(Bitmap&);

    /// The sheet of a PNG file, shared with everyone else who holds it; null when there is no such picture.
    static SheetPtr fromFile(const std::string& path, double scale = ART_SCALE);
    /// A sheet that `painter` fills when it is needed.
    static SheetPtr painted(int width, int height, double scale, Painter painter);
    /// A sheet that shows a finished draw list, whose view gives the size, passed through `filter` if there is one.
    static SheetPtr recorded(std::shared_ptr<const DrawList> recording, Filter filter = nullptr);
    /// A blank sheet of white shapes (glyphs) that is filled bit by bit through `write`.
    static SheetPtr stencil(int width, int height, double scale);

    Sheet(int width, int height, double scale) : _width(width), _height(height), _scale(scale) {}

    int width() const { return _width; }
    int height() const { return _height; }
    /// Pixels to a design unit.
    double scale() const { return _scale; }
    bool isStencil() const { return _isStencil; }

    /// Starts decoding on another thread, so that the first draw need not wait for it.
    void preload();
    /// Sets the coverage (0 to 255) of an area of a stencil from rows that lie `stride` bytes apart.
    void write(PixelRect area, const std::uint8_t* coverage, int stride);

private:
    friend class Renderer;

    int _width;
    int _height;
    double _scale;
    bool _isStencil = false;
    bool _isUploaded = false;
    Painter _painter;
    Painter _preloaded;
    std::shared_ptr<const DrawList> _recording;
    Filter _filter = nullptr;
    Bitmap _stencil;
    std::optional<PixelRect> _changed;
};

}  // namespace ostrevan
