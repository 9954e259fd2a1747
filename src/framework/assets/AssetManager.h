#pragma once

#include "core/data/Asset.h"
#include "platform/audio/Sound.h"
#include "platform/io/BulkLoader.h"
#include "platform/scene/AtlasClip.h"
#include "platform/scene/Clip.h"
#include "platform/scene/TextureAtlas.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace pugi {
class xml_document;
}

namespace ostrevan {

/// One sheet of the texture cache.
struct CachedTexture {
    TexturePtr texture;
    /// Null while the sheet has only been used whole.
    TextureAtlasPtr atlas;
    bool isShortTerm = false;
};

/// Loads the game's files by their id in the table "assets", and makes textures, images and clips of them.
/// A file that fails to load is forgotten, and from then on is answered for like one that was never added.
class AssetManager {
public:
    static AssetManager& instance();

    explicit AssetManager(std::string basePath = {}, bool versioning = false);

    // Where files lie

    const std::string& basePath() const { return _basePath; }
    void setBasePath(std::string path) { _basePath = std::move(path); }
    bool versioning() const { return _versioning; }
    void setVersioning(bool versioning = false) { _versioning = versioning; }
    /// Spreads the assets by id over these comma-separated paths and the base path.
    void setSecondaryBasePaths(std::string_view paths);
    std::string pickSecondaryBasePath(int assetId) const;
    std::string getBasePathByAssetId(int assetId) const;
    std::string getPathForAsset(int assetId) const;

    // Queueing and loading

    /// The ids that were given to `addAsset`.
    const std::vector<int>& assets() const { return _assets; }
    BulkLoader::Item addAsset(const Asset& asset, int priority = 0, bool isShortTerm = false);
    BulkLoader::Item add(int assetId, const std::string& relativeUrl, int priority = 0);
    /// Enters the file at `path`, found elsewhere, as loaded.
    void injectLoader(std::string path, int assetId = 9999999, const std::string& relativeUrl = {});

    void remove(int assetId, const std::string& relativeUrl);
    void removeAsset(const Asset& asset);
    void removeCachedTexture(int textureId) { _textures.erase(textureId); }
    void clearShortTermAssets();
    /// Forgets every file; the texture cache stays.
    void clear();

    /// Loads what is queued and then raises `completed`: before returning, when nothing is.
    void load();
    /// The same, but `completed` is raised only when nothing is queued.
    void start();
    bool isIdle();
    void setLogVerbose() { _bulkLoader.setVerbose(true); }
    const BulkLoader& bulkLoader() const { return _bulkLoader; }

    Signal<> completed;

    // Loaded files. Each of these answers with nothing for a file that is not loaded.

    const BulkLoader::Item* getLoader(int assetId) const;
    SoundPtr getSound(int assetId);
    std::optional<std::string> getBinary(int assetId) const;
    std::optional<std::string> getContent(int assetId) const { return getBinary(assetId); }
    std::optional<std::string> getText(int assetId, bool quiet = false) const;
    std::shared_ptr<pugi::xml_document> getXML(int assetId) const;
    /// A new clip from a loaded layout file.
    ClipPtr getClassInstance(int assetId, const std::string& className, bool quiet = false) const;

    // Pictures. A sheet that is missing gives `gpuErrorTexture`; a frame that a loaded atlas lacks gives null.

    TexturePtr getTexture(int textureId, bool isShortTerm = false);
    TexturePtr getTextureFromAtlas(int textureId, int atlasId, std::string_view frame, bool isShortTerm = false);
    ImagePtr getImage(int textureId, bool isShortTerm = false);
    /// Never null: the image of a missing frame is empty.
    ImagePtr getImageFromAtlas(int textureId, int atlasId, std::string_view frame, bool isShortTerm = false);
    /// All frames whose names begin with `prefix`, at 30 frames a second; null when there are none.
    AtlasClipPtr getGpuReel(int textureId, int atlasId, std::string_view prefix = {}, bool isShortTerm = false);
    void preloadReel(int textureId, int atlasId, std::string_view prefix = {}, bool isShortTerm = false);

    TexturePtr gpuErrorTexture;
    /// Makes the stand-in for a clip without frames.
    std::function<AtlasClipPtr()> gpuErrorReelFunction;

private:
    void unmap(const std::string& url);
    void dropFailedFiles();
    CachedTexture* cachedTexture(int textureId, bool isShortTerm);
    TextureAtlasPtr cachedAtlas(int textureId, int atlasId, bool isShortTerm);

    std::string _basePath;
    std::vector<std::string> _secondaryBasePaths;
    bool _versioning;
    BulkLoader _bulkLoader;
    std::vector<int> _assets;
    std::set<int> _shortTermAssets;
    std::map<int, std::string> _urls;
    std::map<int, CachedTexture> _textures;
    std::map<std::string, SoundPtr> _sounds;  // by path
    Connections _loading;
};

}  // namespace ostrevan
