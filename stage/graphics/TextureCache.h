#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "stage/graphics/NamedCache.h"
#include "stage/graphics/Texture.h"

namespace stage {

/// Loads each image once. Paths are packaged or absolute; two that name the same file share a texture.
class TextureCache {
public:
    /// Gets null when the image is missing or damaged.
    using Completion = std::function<void(Texture*)>;

    /// The texture if it is loaded, else null.
    Texture* find(const std::string& path) const;

    /// Loads now if need be. A missing or damaged image gives a log line and null.
    Texture* load(const std::string& path);

    /// For the readers of files that name images: a downloaded copy wins, and a failure throws a `std::exception`.
    Texture* require(const std::string& path);

    /// Decodes in the background. The completion always runs, on the game thread, in a later frame,
    /// and in the order of the requests.
    void loadAsync(const std::string& path, Completion completion);

    void remove(const std::string& path);
    void removeUnused() { mTextures.removeUnused(); }
    void clear() { mTextures.clear(); }

    /// For the director: blocks until every requested image has been decoded.
    void waitForLoads() const;

    /// For the director: runs the completions that are due.
    void deliverLoads();

private:
    struct Load {
        std::string path;
        std::future<std::optional<Image>> image;
        Completion completion;
    };

    Texture* store(const std::string& resolvedPath, std::optional<Image> image);

    NamedCache<Texture> mTextures;
    std::deque<Load> mLoads;
};

}  // namespace stage
