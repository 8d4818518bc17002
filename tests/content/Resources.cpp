/*
 * Indexes a resource folder on construction, so that later questions about frames, animations and
 * name prefixes need no parsing. The walk notes every file and hands property lists to readAtlas()
 * and JSON files under "res/" to readSkeleton(), which fill the maps that artFaults() goes
 * through. Whether a file exists is asked of the disk on each call, while the maps stay as the
 * constructor left them.
 */
#include "content/Resources.h"

#include <pugixml.hpp>

namespace content {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : mRoot(std::move(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(mRoot, fs::directory_options::follow_directory_symlink)) {
        const std::string name = entry.path().lexically_relative(mRoot).generic_string();
        if (entry.is_directory()) continue;
        mFiles.insert(name);
        if (name.ends_with(".plist")) readAtlas(name);
        if (name.starts_with("res/") && name.ends_with(".json")) readSkeleton(name);
    }
}

std::vector<std::string> Resources::artFaults() const {
    std::vector<std::string> faults;
    for (const auto& [name, skeleton] : mSkeletons) skeletonFaults(name, skeleton, faults);
    for (const auto& [name, texture] : mEmitterTextures) {
        // The texture is looked for beside its property list: "res/fx/a.plist" with "b.png" gives
        // "res/fx/b.png".
        const std::string image = fs::path(name).parent_path().append(texture).generic_string();
        if (!hasFile(image)) faults.push_back(name + ": textureFileName: no image file \"" + image + '"');
    }
    for (const auto& [name, frames] : mAtlasFrames) {
        const std::string image = name.substr(0, name.rfind('.')) + ".png";
        if (!hasFile(image)) faults.push_back(name + ": no image file \"" + image + '"');
    }
    return faults;
}

void Resources::skeletonFaults(const std::string& name, const Json::Value& skeleton,
                               std::vector<std::string>& faults) const {
    for (const Json::Value& atlas : skeleton["atlases"]) {
        if (!hasFile(atlas.asString())) faults.push_back(name + ": atlases: no file \"" + atlas.asString() + '"');
    }
    const Json::Value& attachments = skeleton["attachments"];
    const auto checkAttachment = [&](const std::string& where, const Json::Value& attachment) {
        if (!attachment.isString()) return;
        const Json::Value& listed = attachments[attachment.asString()];
        // The attachment's own name serves as the image unless its entry in "attachments" gives
        // another.
        const std::string image =
            listed.isObject() && listed["image"].isString() ? listed["image"].asString() : attachment.asString();
        if (!hasFrame(image) && !hasFile(image)) faults.push_back(name + ": " + where + ": no image \"" + image + '"');
    };
    for (const Json::Value& slot : skeleton["slots"]) checkAttachment("slots", slot["attachment"]);
    for (const std::string& animation : skeleton["animations"].getMemberNames()) {
        // An absent member of a const Json::Value reads as null, which has no member names, so an
        // animation without slots is passed over.
        const Json::Value& slots = skeleton["animations"][animation]["slots"];
        for (const std::string& slot : slots.getMemberNames()) {
            for (const Json::Value& key : slots[slot]["attachment"]) {
                checkAttachment("animations/" + animation + "/" + slot, key["name"]);
            }
        }
    }
}

void Resources::readAtlas(const std::string& name) {
    pugi::xml_document document;
    if (!document.load_file((mRoot / name).c_str())) return;
    // Only keys of the outermost dict match; a "textureFileName" nested deeper does not make the
    // file an emitter.
    const pugi::xml_node texture = document.select_node("/plist/dict/key[.='textureFileName']").node();
    if (texture) mEmitterTextures.emplace(name, texture.next_sibling().text().get());
    const pugi::xml_node frames = document.select_node("/plist/dict/key[.='frames']").node().next_sibling("dict");
    // The entry is made even when the list of frames is empty, so artFaults() still checks that
    // atlas's image.
    if (frames) mAtlasFrames[name];
    for (const pugi::xml_node key : frames.children("key")) {
        mAtlasFrames[name].insert(key.text().get());
        // When two atlases hold a frame of the same name, emplace keeps the first; mAtlasFrames
        // lists it under both.
        mFrameAtlas.emplace(key.text().get(), name);
    }
}

void Resources::readSkeleton(const std::string& name) {
    const Json::Value skeleton = readJson(mRoot / name);
    if (!skeleton.isObject() || !skeleton.isMember("animations")) return;
    mSkeletons.emplace(name, skeleton);
    // The key drops the extension: "res/a/hero.json" is stored as "res/a/hero".
    auto& animations = mSkeletonAnimations[name.substr(0, name.size() - std::string_view(".json").size())];
    for (const std::string& animation : skeleton["animations"].getMemberNames()) {
        animations.insert(animation);
        mAllAnimations.insert(animation);
    }
}

}  // namespace content
