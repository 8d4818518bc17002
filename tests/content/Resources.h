#pragma once

#include <json/json.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentSweep.h"

namespace content {

/// What the shipped resources hold, read once from the folder that the game reads.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return mRoot; }
    bool hasFile(std::string_view name) const { return !name.empty() && std::filesystem::exists(mRoot / name); }
    bool hasFolder(std::string_view name) const { return !name.empty() && std::filesystem::is_directory(mRoot / name); }
    bool hasScene(std::string_view name) const { return hasFile(std::string(CONTENT) + std::string(name) + ".json"); }
    bool hasFrame(const std::string& frame) const { return mFrameAtlas.contains(frame); }

    /// A folder, or the start of names that code completes, such as a city's background.
    bool isPrefix(const std::string& start) const {
        const auto after = mFiles.lower_bound(start);
        return after != mFiles.end() && after->starts_with(start);
    }
    bool hasFrame(const std::string& frame, const std::string& atlas) const {
        const auto found = mAtlasFrames.find(atlas);
        return found != mAtlasFrames.end() && found->second.contains(frame);
    }
    bool hasSound(const std::string& name) const {
        return hasFile("res/audio/effects/" + name) || hasFile("res/audio/music/" + name);
    }
    bool hasAnimation(const std::string& name) const { return mAllAnimations.contains(name); }
    const std::set<std::string>* animationsOf(const std::string& skeleton) const {
        const auto found = mSkeletonAnimations.find(skeleton);
        return found == mSkeletonAnimations.end() ? nullptr : &found->second;
    }

    /// The first folders of "configData/", such as "tokenCosts": a text that begins with one names a record.
    bool isConfigFolder(std::string_view segment) const {
        return !segment.empty() && hasFolder(std::string(CONTENT) + std::string(CONFIG) + std::string(segment));
    }

    /// What skeletons, emitters and atlases name and the resources lack, as "file: where: what".
    std::vector<std::string> artFaults() const;

private:
    void skeletonFaults(const std::string& name, const Json::Value& skeleton, std::vector<std::string>& faults) const;
    void readAtlas(const std::string& name);
    void readSkeleton(const std::string& name);

    std::filesystem::path mRoot;
    std::map<std::string, Json::Value> mSkeletons;
    std::map<std::string, std::string> mEmitterTextures;  ///< Beside their property lists.
    std::set<std::string, std::less<>> mFiles;
    std::map<std::string, std::set<std::string>> mAtlasFrames;
    std::map<std::string, std::string> mFrameAtlas;
    std::map<std::string, std::set<std::string>> mSkeletonAnimations;
    std::set<std::string> mAllAnimations;
};

}  // namespace content
