/*
 * Draws lists of textured quads through SDL, to the screen or into a bitmap. present and capture
 * both upload the sheets of a list before drawing it, since drawBatch expects to find an entry for
 * its sheet. A sheet may be a recorded list that has to be captured to get its pixels, so uploads
 * can nest. What probe finds out picks one of two ways to blend: colours multiplied by alpha with
 * linear filtering, or straight colours without filtering.
 */
#include "platform/sdl/Renderer.h"

#include "platform/runtime/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace ostrevan {

namespace {

constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The source is added in full because its alpha is already multiplied in. White at half alpha is
// stored as 0.5 and covers a ground of 0.2 with 0.5 + 0.2 * 0.5 = 0.6. Add keeps the ground's
// colour whole and leaves the alpha of the target as it was.
SDL_BlendMode premultipliedMode(BlendMode mode) {
    const bool adds = mode == BlendMode::Add;
    const SDL_BlendFactor ground = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, ground, SDL_BLENDOPERATION_ADD,
                                      adds ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE, ground,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode straightMode(BlendMode mode) {
    return mode == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect toSdl(PixelRect r) {
    return {r.x, r.y, r.width, r.height};
}

SDL_Rect rounded(const Rect& r) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not sizes, so areas that share an edge still meet. From 10.4 with a width
    // of 10.2, the result runs from 10 to 21 and is 11 wide.
    return {whole(r.x), whole(r.y), whole(r.right()) - whole(r.x), whole(r.bottom()) - whole(r.y)};
}

void setDrawColor(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

template <class Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// SDL filters bilinearly, which makes art sparkle below half its size; a small window asks for that. The bias keeps
/// the full picture in use down to about half, and two levels keep neighbours on a sheet from running together.
void addMipmaps(SDL_Texture* texture) {
    constexpr float LEVELS = 2;
    constexpr float BIAS = -0.9F;
    const auto generate = glFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    const auto setParameter = glFunction<decltype(&glTexParameterf)>("glTexParameterf");
    if (!generate || !setParameter || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LEVELS);
    // At half size the level would be 1, and the bias makes it 0.1, so nine tenths of the mix come
    // from the full picture.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, BIAS);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

DrawList::Vertex between(DrawList::Vertex from, const DrawList::Vertex& to, float share) {
    for (const auto part : {&DrawList::Vertex::x, &DrawList::Vertex::y, &DrawList::Vertex::u, &DrawList::Vertex::v})
        from.*part = std::lerp(from.*part, to.*part, share);
    return from;
}

/// The software renderer copies upright quads, but fills slanted ones with whole-number sums that overflow on a
/// large one far into its sheet. So those are cut into cells.
std::vector<DrawList::Vertex> withSmallSlantedQuads(const std::vector<DrawList::Vertex>& vertices) {
    constexpr float CELL_PIXELS = 192;
    std::vector<DrawList::Vertex> result;
    for (auto quad = vertices.begin(); quad != vertices.end(); quad += 4) {
        const bool isUpright = quad[0].y == quad[1].y && quad[0].x == quad[2].x;
        const float diagonal = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y);
        // A diagonal of 500 pixels gives 3 cells a side, so 9 in total; the cap of 32 bounds how
        // many vertices one quad can turn into. The test below is negated so that a NaN also
        // leaves the quad whole.
        const float cells = std::min(std::ceil(diagonal / CELL_PIXELS), 32.0F);
        if (isUpright || !(cells > 1)) {
            result.insert(result.end(), quad, quad + 4);
            continue;
        }
        const auto corner = [&](float column, float row) {
            return between(between(quad[0], quad[1], column / cells), between(quad[2], quad[3], column / cells),
                           row / cells);
        };
        for (float row = 0; row < cells; ++row)
            for (float column = 0; column < cells; ++column)
                result.insert(result.end(), {corner(column, row), corner(column + 1, row), corner(column, row + 1),
                                             corner(column + 1, row + 1)});
    }
    return result;
}

}  // namespace

Renderer::Renderer(SDL_Window* window) : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!_renderer) _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    probe();
}

Renderer::Renderer()
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, FORMAT)), _renderer(SDL_CreateSoftwareRenderer(_surface)) {
    probe();
}

Renderer::~Renderer() {
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void Renderer::probe() {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0) fail("Cannot start drawing");
    // Filtering pixels whose alpha is multiplied in leaves no dark fringes. The software renderer cannot blend those,
    // so it does not filter.
    _premultiplies = SDL_SetRenderDrawBlendMode(_renderer, premultipliedMode(BlendMode::Normal)) == 0;
    _hasMipmaps = std::string_view(info.name) == "opengl" && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") &&
                  SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
    logDebug("Drawing with SDL's {} renderer", info.name);
}

PixelRect Renderer::outputSize() const {
    PixelRect size;
    SDL_GetRendererOutputSize(_renderer, &size.width, &size.height);
    return size;
}

void Renderer::present(const DrawList& list, PixelRect viewport, std::uint32_t ground) {
    uploadSheets(list);
    setDrawColor(_renderer, Color::fromRgb(0));
    SDL_RenderClear(_renderer);
    // The whole output is black by now, so a black ground needs no fill, and other grounds leave
    // the borders around the viewport black.
    if (ground != 0) {
        const SDL_Rect area = toSdl(viewport);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        setDrawColor(_renderer, Color::fromRgb(ground));
        SDL_RenderFillRect(_renderer, &area);
    }
    drawBatches(list, viewport);
    SDL_RenderPresent(_renderer);
}

Bitmap Renderer::capture(const DrawList& list, Color ground) {
    // Has to come before the target is set: capturing a recorded sheet ends by resetting the
    // target to none.
    uploadSheets(list);
    const PixelRect size = list.pixelSize();
    Bitmap picture(size.width, size.height);
    SDL_Texture* target = SDL_CreateTexture(_renderer, FORMAT, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (!target) {
        logWarning("Cannot render to a texture: {}", SDL_GetError());
        return picture;
    }
    SDL_SetRenderTarget(_renderer, target);
    setDrawColor(_renderer, ground);
    SDL_RenderClear(_renderer);
    drawBatches(list, size);
    SDL_RenderReadPixels(_renderer, nullptr, FORMAT, picture.pixels.data(), picture.pitch());
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    // Blending onto a clear ground leaves colours multiplied by alpha on both paths, so the alpha
    // is divided out again.
    if (ground.a < 1) picture.unpremultiply();
    return picture;
}

void Renderer::forgetSheets() {
    for (const auto& [sheet, upload] : std::exchange(_uploads, {}))
        if (upload.texture) SDL_DestroyTexture(upload.texture);
}

void Renderer::uploadSheets(const DrawList& list) {
    // Entries are keyed by bare address. Dead ones go first, or a new sheet at the same address
    // would be taken for the old one and get its texture.
    std::erase_if(_uploads, [](const auto& entry) {
        const Upload& upload = entry.second;
        if (upload.sheet.expired() && upload.texture) SDL_DestroyTexture(upload.texture);
        return upload.sheet.expired();
    });
    for (const DrawList::Batch& batch : list.batches()) {
        Sheet* sheet = batch.sheet.get();
        if (!sheet) continue;
        // Taking the area out of the sheet means a second batch with the same sheet does not copy
        // it again. A new texture gets the whole picture and can ignore it.
        const std::optional<PixelRect> changed = std::exchange(sheet->_changed, std::nullopt);
        const auto found = _uploads.find(sheet);
        if (found == _uploads.end()) {
            SDL_Texture* texture = createTexture(*sheet);  // may upload other sheets first
            // Looked up afresh, as nested uploads may have changed the map. A null texture is
            // stored too, so a failed sheet is not tried again on the next draw.
            _uploads[sheet] = {batch.sheet, texture};
        } else if (changed && found->second.texture) {
            copyPixels(found->second.texture, sheet->_stencil.cropped(*changed), *changed);
        }
    }
}

Bitmap Renderer::pixelsOf(Sheet& sheet) {
    if (sheet._isStencil) return sheet._stencil;
    // The preloaded source is emptied before it is called and serves once; a later request goes on
    // to the painter or the recording.
    if (sheet._preloaded) return std::exchange(sheet._preloaded, nullptr)();
    if (sheet._painter) return sheet._painter();
    if (!sheet._recording) return {};
    Bitmap picture = capture(*sheet._recording);
    if (sheet._filter) sheet._filter(picture);
    return picture;
}

SDL_Texture* Renderer::createTexture(Sheet& sheet) {
    Bitmap bitmap = pixelsOf(sheet);
    sheet._isUploaded = true;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, FORMAT, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) {
        logWarning("Cannot make a texture of {} by {} pixels: {}", sheet.width(), sheet.height(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, _premultiplies ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    copyPixels(texture, std::move(bitmap), whole);
    // Levels are computed from the pixels just copied. A stencil goes without, since uploadSheets
    // later replaces parts of it without computing levels anew.
    if (_hasMipmaps && !sheet._isStencil) addMipmaps(texture);
    return texture;
}

void Renderer::copyPixels(SDL_Texture* texture, Bitmap bitmap, PixelRect area) const {
    if (_premultiplies) bitmap.premultiply();
    const SDL_Rect rect = toSdl(area);
    SDL_UpdateTexture(texture, &rect, bitmap.pixels.data(), bitmap.pitch());
}

void Renderer::drawBatches(const DrawList& list, PixelRect viewport) {
    const Rect& view = list.view();
    const Matrix toPixels = Matrix::translation(-view.x, -view.y)
                                .then(Matrix::scaling(viewport.width / view.width, viewport.height / view.height))
                                .then(Matrix::translation(viewport.x, viewport.y));
    _drawCalls = 0;
    for (const DrawList::Batch& batch : list.batches())
        drawBatch(batch, toPixels);
    // SDL keeps the clip, which would otherwise cut off the ground that the next present fills.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Renderer::drawBatch(const DrawList::Batch& batch, const Matrix& toPixels) {
    SDL_Texture* texture = batch.sheet ? _uploads.at(batch.sheet.get()).texture : nullptr;
    const SDL_Rect clip = rounded(toPixels.apply(batch.clip));
    // SDL draws a plain fill when it gets no texture, so a sheet whose texture failed is skipped
    // here.
    if ((batch.sheet && !texture) || SDL_RectEmpty(&clip)) return;

    // The software renderer cuts texture coordinates to whole pixels, so they must not come out a hair short.
    const float nudge = _premultiplies ? 0 : 1e-6F;
    _vertices.assign(batch.vertices.begin(), batch.vertices.end());
    for (DrawList::Vertex& vertex : _vertices) {
        vertex.x = static_cast<float>(vertex.x * toPixels.a + toPixels.tx);
        vertex.y = static_cast<float>(vertex.y * toPixels.d + toPixels.ty);
        vertex.u = std::min(vertex.u + nudge, 1.0F);
        vertex.v = std::min(vertex.v + nudge, 1.0F);
        // The vertex colour tints pixels already multiplied by their own alpha, so it needs its
        // own alpha in it too: 200 at alpha 128 becomes 100.
        if (_premultiplies && vertex.a != 0xFF)
            for (std::uint8_t* channel : {&vertex.r, &vertex.g, &vertex.b})
                *channel = static_cast<std::uint8_t>(*channel * vertex.a / 0xFF);
    }
    if (texture && !_premultiplies) _vertices = withSmallSlantedQuads(_vertices);
    const int vertexCount = static_cast<int>(_vertices.size());
    // The index list grows but does not shrink, so only quads beyond the longest batch so far are
    // added. With 12 indices there are two quads, and the next starts at vertex 8.
    for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < vertexCount; first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});

    const SDL_BlendMode mode = _premultiplies ? premultipliedMode(batch.blend) : straightMode(batch.blend);
    // SDL takes the mode from the texture if there is one, otherwise from the renderer.
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_RenderSetClipRect(_renderer, &clip);

    constexpr int STRIDE = sizeof(DrawList::Vertex);
    const DrawList::Vertex& vertex = _vertices.front();
    // SDL reads four colour bytes from r on, so r, g, b and a must lie together in that order. The
    // index count comes from this batch, as the list may be longer.
    SDL_RenderGeometryRaw(_renderer, texture, &vertex.x, STRIDE, reinterpret_cast<const SDL_Color*>(&vertex.r), STRIDE,
                          &vertex.u, STRIDE, vertexCount, _indices.data(), vertexCount / 4 * 6, sizeof(int));
    ++_drawCalls;
}

}  // namespace ostrevan
