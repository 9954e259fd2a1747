/*
 * Maps asset ids to URLs, queues those files with the bulk loader, and hands out what has arrived
 * as textures, images, reels, sounds or text. Assets are added first; `load` or `start` then
 * fetches them, and `completed` tells that none is pending. The content getters look the id up in
 * `_urls`, so an id that was removed or whose file failed finds nothing. Textures, with their
 * atlas, and sounds are kept once decoded; text and XML are read again at each call.
 */
#include "framework/assets/AssetManager.h"

#include "framework/ui/CreationUtils.h"
#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

namespace ostrevan {
namespace {

/// A small chequered square: plainly not art, and painted here so that it cannot go missing itself.
TexturePtr makeErrorTexture() {
    constexpr int SIZE = 64;
    constexpr int SQUARE = 16;
    Bitmap bitmap(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            bitmap.at(x, y) = (x / SQUARE + y / SQUARE) % 2 ? 0xFF2A1A33 : 0xFF8A5BD6;
    return Texture::fromBitmap(std::move(bitmap));
}

template <typename Picture>
std::shared_ptr<Picture> withPivotOf(int assetId, std::shared_ptr<Picture> picture) {
    // An asset without a pivot reports NaN, and each axis is tested on its own, so the picture
    // keeps what it had where none is given.
    const Asset asset(assetId);
    if (!std::isnan(asset.pivotX())) picture->setPivotX(asset.pivotX());
    if (!std::isnan(asset.pivotY())) picture->setPivotY(asset.pivotY());
    return picture;
}

}  // namespace

AssetManager& AssetManager::instance() {
    return singleton<AssetManager>();
}

AssetManager::AssetManager(std::string basePath, bool versioning)
    : gpuErrorTexture(makeErrorTexture()), _basePath(std::move(basePath)), _versioning(versioning) {}

void AssetManager::setSecondaryBasePaths(std::string_view paths) {
    _secondaryBasePaths = split(paths, ',');
    if (!_basePath.empty()) _secondaryBasePaths.push_back(_basePath);
}

std::string AssetManager::pickSecondaryBasePath(int assetId) const {
    if (_secondaryBasePaths.empty()) return {};
    // The choice depends on the id and the list alone: id 7 with 3 paths takes index 1. `remove`
    // rebuilds a URL this way, so the list has to stay the same from `add` to `remove`.
    return _secondaryBasePaths[static_cast<std::size_t>(assetId) % _secondaryBasePaths.size()];
}

std::string AssetManager::getBasePathByAssetId(int assetId) const {
    return _secondaryBasePaths.empty() ? _basePath : pickSecondaryBasePath(assetId);
}

std::string AssetManager::getPathForAsset(int assetId) const {
    return _basePath + Asset(assetId).getUrl(_versioning);
}

BulkLoader::Item AssetManager::addAsset(const Asset& asset, int priority, bool isShortTerm) {
    if (std::ranges::count(_assets, asset.id) == 0) _assets.push_back(asset.id);
    if (isShortTerm) _shortTermAssets.insert(asset.id);
    return add(asset.id, asset.getUrl(_versioning), priority);
}

BulkLoader::Item AssetManager::add(int assetId, const std::string& relativeUrl, int priority) {
    const std::string url = getBasePathByAssetId(assetId) + relativeUrl;
    if (std::ranges::none_of(_urls, [&](const auto& entry) { return entry.second == url; })) {
        _urls[assetId] = url;
        logDebug("AssetManager: {} {} |priority: {}", assetId, url, priority);
    }
    return _bulkLoader.add(url, priority);
}

void AssetManager::injectLoader(std::string path, int assetId, const std::string& relativeUrl) {
    // The former file has to go first: once `_urls` holds the new URL, nothing leads from the id
    // back to the old one.
    if (const auto former = _urls.find(assetId); former != _urls.end()) _bulkLoader.remove(former->second);
    _bulkLoader.addLoaded(_urls[assetId] = _basePath + relativeUrl, std::move(path));
    logDebug("AssetManager: INJECTED {}", _bulkLoader.items().size());
}

void AssetManager::remove(int assetId, const std::string& relativeUrl) {
    unmap(getBasePathByAssetId(assetId) + relativeUrl);
}

void AssetManager::removeAsset(const Asset& asset) {
    std::erase(_assets, asset.id);
    remove(asset.id, asset.getUrl(_versioning));
    removeCachedTexture(asset.id);
}

void AssetManager::clearShortTermAssets() {
    // The set is emptied before the loop, which walks its own copy of the ids.
    for (const int id : std::exchange(_shortTermAssets, {}))
        removeAsset(Asset(id));
}

void AssetManager::clear() {
    // Decoded textures stay in `_textures`, but `cachedTexture` gives them out only for ids that
    // are listed again.
    _bulkLoader.clear();
    _urls.clear();
    _assets.clear();
}

void AssetManager::unmap(const std::string& url) {
    // `url` must not refer into `_urls`: erasing its entry would destroy the text that the
    // remaining entries are compared with.
    _bulkLoader.remove(url);
    std::erase_if(_urls, [&](const auto& entry) { return entry.second == url; });
}

void AssetManager::dropFailedFiles() {
    for (const std::string& url : _bulkLoader.urlsThatAre(BulkLoader::Status::Failed))
        unmap(url);
}

bool AssetManager::isIdle() {
    dropFailedFiles();
    return _bulkLoader.urlsThatAre(BulkLoader::Status::Pending).empty();
}

void AssetManager::start() {
    // With nothing to fetch, `completed` fires inside this call, so listeners have to be connected
    // before it.
    if (isIdle())
        completed.emit();
    else
        _bulkLoader.start();
}

void AssetManager::load() {
    // Drops the handlers of an earlier `load`; otherwise a file that arrives would be handled
    // twice.
    _loading.clear();
    if (!isIdle()) {
        _loading += _bulkLoader.loaded.connect([this](const BulkLoader::Item& item) {
            // Sheets decode side by side on other threads while the first screen is built.
            for (const auto& [id, url] : _urls)
                if (url == item.url && url.ends_with(".png"))
                    if (const CachedTexture* cached = cachedTexture(id, _shortTermAssets.contains(id)))
                        cached->texture->sheet()->preload();
        });
        _loading += _bulkLoader.failed.connect([this](const std::string& error) {
            logWarning("AssetManager: onLoadError {}", error);
            dropFailedFiles();
        });
        _loading += _bulkLoader.completed.connect([this] {
            // Cleared before the signal, because a listener may call `load` again and its new
            // handlers have to survive.
            _loading.clear();
            completed.emit();
        });
    }
    start();
}

const BulkLoader::Item* AssetManager::getLoader(int assetId) const {
    const auto url = _urls.find(assetId);
    const BulkLoader::Item* item = url == _urls.end() ? nullptr : _bulkLoader.find(url->second);
    // A file still on its way counts as missing, just like an unknown id.
    return item && item->status == BulkLoader::Status::Loaded ? item : nullptr;
}

SoundPtr AssetManager::getSound(int assetId) {
    const BulkLoader::Item* item = getLoader(assetId);
    if (!item) return nullptr;
    // Keyed by path, so ids with the same file share one sound. A load that gives null is tried
    // again next time.
    SoundPtr& sound = _sounds[item->path];
    if (!sound) sound = Sound::load(item->path);
    return sound;
}

std::optional<std::string> AssetManager::getBinary(int assetId) const {
    const BulkLoader::Item* item = getLoader(assetId);
    return item ? readFile(item->path) : std::nullopt;
}

std::optional<std::string> AssetManager::getText(int assetId, bool quiet) const {
    auto text = getBinary(assetId);
    if (!text && !quiet)
        logDebug("AssetManager: getText failed because text is null! Cannot find text with asset id: {}", assetId);
    return text;
}

std::shared_ptr<pugi::xml_document> AssetManager::getXML(int assetId) const {
    const auto text = getBinary(assetId);
    auto document = std::make_shared<pugi::xml_document>();
    // `load_buffer` copies the text, so the document outlives it. Missing and malformed files both
    // give null.
    return text && document->load_buffer(text->data(), text->size()) ? document : nullptr;
}

ClipPtr AssetManager::getClassInstance(int assetId, const std::string& className, bool quiet) const {
    const BulkLoader::Item* item = getLoader(assetId);
    if (item) return CreationUtils::createObjectFromLoader(className, *item);
    if (!quiet)
        logDebug("AssetManager: getClassInstance failed because loader is null! Cannot find loader with asset id: {}",
                 assetId);
    return nullptr;
}

CachedTexture* AssetManager::cachedTexture(int textureId, bool isShortTerm) {
    if (!_urls.contains(textureId)) return nullptr;
    // The flag of the first caller stays; a later `isShortTerm` has no effect on a cached texture.
    if (const auto cached = _textures.find(textureId); cached != _textures.end()) return &cached->second;

    const BulkLoader::Item* item = getLoader(textureId);
    TexturePtr texture = item ? Texture::fromFile(item->path) : nullptr;
    // Failure is not cached, so a later call succeeds once the file has arrived.
    if (!texture) return nullptr;
    return &(_textures[textureId] = {.texture = std::move(texture), .isShortTerm = isShortTerm});
}

TextureAtlasPtr AssetManager::cachedAtlas(int textureId, int atlasId, bool isShortTerm) {
    CachedTexture* cached = cachedTexture(textureId, isShortTerm);
    if (!cached) return nullptr;
    // The atlas is kept with the texture, so the first one parsed stays: another `atlasId` for the
    // same texture is ignored from then on.
    if (!cached->atlas)
        if (const auto xml = getBinary(atlasId)) cached->atlas = TextureAtlas::parse(*xml, cached->texture->sheet());
    return cached->atlas;
}

TexturePtr AssetManager::getTexture(int textureId, bool isShortTerm) {
    if (const CachedTexture* cached = cachedTexture(textureId, isShortTerm)) return cached->texture;
    logDebug("AssetManager: Cannot find getTexture assetid {}", textureId);
    return gpuErrorTexture;
}

TexturePtr AssetManager::getTextureFromAtlas(int textureId, int atlasId, std::string_view frame, bool isShortTerm) {
    // Only a missing texture or atlas falls back on the error texture; an unknown frame gives
    // whatever the atlas returns, which may be null.
    if (const auto atlas = cachedAtlas(textureId, atlasId, isShortTerm)) return atlas->texture(frame);
    logDebug("AssetManager: Cannot find getTexture assetid {}", textureId);
    return gpuErrorTexture;
}

ImagePtr AssetManager::getImage(int textureId, bool isShortTerm) {
    return withPivotOf(textureId, std::make_shared<Image>(getTexture(textureId, isShortTerm)));
}

ImagePtr AssetManager::getImageFromAtlas(int textureId, int atlasId, std::string_view frame, bool isShortTerm) {
    TexturePtr texture = getTextureFromAtlas(textureId, atlasId, frame, isShortTerm);
    if (!texture) logWarning("AssetManager: atlas {} has no frame \"{}\"", atlasId, frame);
    return withPivotOf(textureId, std::make_shared<Image>(std::move(texture)));
}

AtlasClipPtr AssetManager::getGpuReel(int textureId, int atlasId, std::string_view prefix, bool isShortTerm) {
    // An id that is not listed gives null at once, without the error reel.
    for (const auto& [id, role] : {std::pair{textureId, "textureAssetId"}, {atlasId, "xmlAssetId"}}) {
        if (_urls.contains(id)) continue;
        logDebug("AssetManager: Cannot find {} {}", role, id);
        return nullptr;
    }
    const auto atlas = cachedAtlas(textureId, atlasId, isShortTerm);
    auto frames = atlas ? atlas->textures(prefix) : std::vector<TexturePtr>();
    // Listed assets that have not loaded, or have no frame with this prefix, give the error reel,
    // or null if no function for it is set.
    AtlasClipPtr reel = !frames.empty()        ? std::make_shared<AtlasClip>(std::move(frames))
                        : gpuErrorReelFunction ? gpuErrorReelFunction()
                                               : nullptr;
    return reel ? withPivotOf(textureId, reel) : nullptr;
}

void AssetManager::preloadReel(int textureId, int atlasId, std::string_view prefix, bool isShortTerm) {
    // The reel is thrown away, but the decoded texture and the atlas stay cached for the next
    // `getGpuReel`.
    if (const auto reel = getGpuReel(textureId, atlasId, prefix, isShortTerm)) reel->dispose();
}

}  // namespace ostrevan
