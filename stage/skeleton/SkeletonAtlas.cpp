/*
 * Reads a text list of image regions and looks images up by name. An "image" line picks the
 * texture, and the lines after it cut named regions from that texture until the next such line.
 */
#include "stage/skeleton/SkeletonAtlas.h"

#include <sstream>
#include <stdexcept>

#include "stage/files/Files.h"
#include "stage/graphics/SpriteFrameCache.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

TextureCache& textures() { return Director::getInstance().getTextureCache(); }

}  // namespace

SkeletonAtlas::SkeletonAtlas(const std::string& path) {
    const auto text = files::readText(path);
    if (!text) throw std::runtime_error(path + " cannot be opened");

    Texture* page = nullptr;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Keeps the dot as the decimal point whatever the global locale is.
        words.imbue(std::locale::classic());
        std::string name;
        if (!(words >> name) || name.starts_with('#')) continue;

        Rect pixels;
        // A region line such as "head 0 0 64 32" gives x, y, width and height. Before the first
        // "image" line the page is null, so a region line throws.
        if (name == "image" && words >> name) {
            page = textures().require(name);
        } else if (page && words >> pixels.origin.x >> pixels.origin.y >> pixels.size.width >> pixels.size.height) {
            mRegions.add(name, makeRef<SpriteFrame>(page, pixels));
        } else {
            throw std::runtime_error(path + " has the bad line \"" + line + "\"");
        }
    }
}

Ref<SpriteFrame> SkeletonAtlas::findImage(const std::string& name) const {
    if (SpriteFrame* region = mRegions.find(name)) return region;
    if (SpriteFrame* frame = Director::getInstance().getSpriteFrameCache().find(name)) return frame;
    Texture* texture = textures().require(name);
    // The whole texture serves as the frame.
    return makeRef<SpriteFrame>(texture, Rect{{}, texture->getSize()});
}

}  // namespace stage
