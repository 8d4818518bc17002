/*
 * Supports components that show frames from an atlas: one function loads the atlas and builds the
 * series' full name, the other fetches the owner's sprite.
 */
#include "engine/components/rendering/AtlasFrames.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {

std::string loadFrameSeries(const std::string& atlas, const std::string& series) {
    // Called for its loading alone; the result is not used.
    cache<SpriteFrameCache>().get(FileUtilities::getWritablePathIfExists(atlas));
    // Atlas ui/coins.plist with series spin gives coins_spin.
    return StringUtilities::stripFilePathAndExtension(atlas) + "_" + series;
}

stage::Sprite& requireSprite(const SceneObject& owner) {
    const auto* const spriteComponent = owner.getComponent<SpriteComponent>();
    ENGINE_ASSERT(spriteComponent != nullptr, "Owner must have a SpriteComponent");
    return *spriteComponent->getSprite();
}

}  // namespace engine
