#pragma once

#include "platform/scene/render/DrawList.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace ostrevan {

/// Draws draw lists with SDL, one call to a batch, and keeps the sheets that they use on the graphics card.
class Renderer {
public:
    /// Draws into a window, on the graphics card if there is one. Throws when nothing can draw there.
    explicit Renderer(SDL_Window* window);
    /// Draws in main memory, for `capture` alone; it needs no display.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// The size of the window in real pixels.
    PixelRect outputSize() const;
    /// Shows a list on a ground of 0xRRGGBB within `viewport`, and black around it.
    void present(const DrawList& list, PixelRect viewport, std::uint32_t ground);
    /// Draws a list into a picture of its own size.
    Bitmap capture(const DrawList& list, Color ground = {0, 0, 0, 0});
    /// Puts the sheets that a list needs on the card. Drawing does this by itself.
    void uploadSheets(const DrawList& list);
    /// For when the device has lost its textures; they are made again as they are needed.
    void forgetSheets();

    /// Of the last list drawn.
    int drawCalls() const { return _drawCalls; }

private:
    struct Upload {
        std::weak_ptr<Sheet> sheet;
        SDL_Texture* texture = nullptr;
    };

    void probe();
    SDL_Texture* createTexture(Sheet& sheet);
    Bitmap pixelsOf(Sheet& sheet);
    void copyPixels(SDL_Texture* texture, Bitmap bitmap, PixelRect area) const;
    void drawBatches(const DrawList& list, PixelRect viewport);
    void drawBatch(const DrawList::Batch& batch, const Matrix& toPixels);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _premultiplies = false;
    bool _hasMipmaps = false;
    int _drawCalls = 0;
    std::unordered_map<const Sheet*, Upload> _uploads;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace ostrevan
