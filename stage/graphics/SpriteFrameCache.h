#pragma once

#include <string>
#include <unordered_set>

#include "stage/graphics/NamedCache.h"
#include "stage/graphics/SpriteFrame.h"

namespace stage {

/// The frames of all loaded atlases, by their names, which are global.
class SpriteFrameCache {
public:
    /// Adds the frames of a ".plist" description, cut from the ".png" of the same stem. Adding an atlas
    /// again is cheap. False when it is missing (silently) or damaged (with a log line).
    bool addAtlas(const std::string& path);

    /// For the readers of files that name atlases: any failure throws a `std::exception`.
    void requireAtlas(const std::string& path);

    /// Null when no loaded atlas has it.
    SpriteFrame* find(const std::string& name) const { return mFrames.find(name); }

    void remove(const std::string& name);
    void removeUnused();
    void clear();

private:
    void addFrames(const std::string& resolvedPath);

    NamedCache<SpriteFrame> mFrames;
    std::unordered_set<std::string> mWholeAtlases;  ///< Those known to have lost no frame.
};

}  // namespace stage
