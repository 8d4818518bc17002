/*
 * Turns the set of joined sides into a four-bit number and shows the atlas frame whose name ends
 * in it. setTile skips an unchanged number, while setTileForFlag does the lookup regardless, which
 * is how the first tile appears when the owner joins the scene.
 */
#include "engine/components/rendering/TiledSpriteComponent.h"

#include "engine/components/rendering/AtlasFrames.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "stage/scene/Sprite.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TiledSpriteComponent);

void TiledSpriteComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TiledSpriteComponent::mAtlasName>("Atlas");
    registerMember<&TiledSpriteComponent::mTileMapName>("TileMapName");
}

void TiledSpriteComponent::setTile(const std::set<Direction>& directions) {
    unsigned flag = 0;
    for (const Direction direction : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        // Up adds 1, Down 2, Right 4 and Left 8: Up with Right gives 5, and so a frame ending in
        // "_5.png".
        if (directions.contains(direction)) flag |= 1u << static_cast<unsigned>(direction);
    }
    if (flag != mCurrentTileFlag) setTileForFlag(flag);
}

void TiledSpriteComponent::setTileForFlag(unsigned flag) {
    stage::Sprite& sprite = requireSprite(*getOwner());
    const std::string name = loadFrameSeries(mAtlasName, mTileMapName) + "_" + std::to_string(flag) + ".png";
    stage::SpriteFrame* const frame = cache<SpriteFrameCache>().get(name);
    ENGINE_ASSERT(frame, "Badly linked tile: " + name + " atlas: " + mAtlasName);
    sprite.setSpriteFrame(frame);
    mCurrentTileFlag = flag;
}

}  // namespace engine
