/*
 * Decides from the shape of a name what kind of resource it would refer to, then asks Resources
 * whether that one exists. check() deals with extensions itself and passes slashed names without
 * one to checkPath(), which goes by the first segment. Both answer with an empty string unless
 * something is missing, so a name of no known shape passes unreported.
 */
#include "content/NameChecker.h"

#include "content/Resources.h"

namespace content {

// A dot counts only after the last slash: "a.b/c" gives an empty string, "a/b.tar.gz" gives ".gz".
std::string extensionOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos
               ? ""
               : std::string(name.substr(dot));
}

std::string NameChecker::check(const std::string& name) const {
    // A name with a space or a format mark, such as "icon_%d.png", cannot be looked up as it
    // stands, so it passes before its extension is read.
    if (name.empty() || name.starts_with('.') || name.find_first_of(" %{}$<>*") != std::string::npos) return "";
    const std::string extension = extensionOf(name);
    const bool isPath = name.find('/') != std::string::npos;
    if (extension == ".png" || extension == ".jpg") {
        if (isPath) return mResources.hasFile(name) ? "" : "no image file";
        return mResources.hasFrame(name) || mResources.hasFile(name) ? "" : "no atlas frame";
    }
    if (extension == ".wav" || extension == ".mp3") {
        if (isPath) return mResources.hasFile(name) ? "" : "no sound file";
        return mResources.hasSound(name) ? "" : "no sound";
    }
    if (!extension.empty()) {
        if (!name.starts_with("res/") && !name.starts_with("data/")) return "";
        return mResources.hasFile(name) ? "" : "no file";
    }
    if (!isPath || name.starts_with('/') || name.find("//") != std::string::npos) return "";
    return checkPath(name);
}

std::string NameChecker::checkPath(const std::string& name) const {
    const std::string segment = name.substr(0, name.find('/'));
    const bool isFolder = name.ends_with('/');
    if (segment == "res" || segment == "data") {
        return mResources.hasFile(name) || mResources.hasFile(name + ".json") || mResources.hasFolder(name) ? ""
                                                                                                            : "no file";
    }
    if (segment == "objects" || segment == "states" || segment == "configData") {
        if (isFolder) return mResources.hasFolder(std::string(CONTENT) + name) ? "" : "no content folder";
        // The start of a scene's name is enough: "objects/tok" passes when some file under CONTENT
        // begins that way.
        return mResources.hasScene(name) || mResources.isPrefix(std::string(CONTENT) + name) ? "" : "no scene file";
    }
    if (mResources.isConfigFolder(segment)) {
        const std::string path = std::string(CONTENT) + std::string(CONFIG) + name;
        if (isFolder) return mResources.hasFolder(path) ? "" : "no config folder";
        return mResources.hasFile(path + ".json") || mResources.isPrefix(path) ? "" : "no config record";
    }
    return "";
}

}  // namespace content
