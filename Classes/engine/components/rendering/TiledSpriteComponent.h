#pragma once

#include <set>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Picks the frame of its owner's sprite by the sides that have a neighbour, so that pieces of a border join.
class TiledSpriteComponent : public SceneComponent {
public:
    /// The number is the direction's bit in the tile flag.
    enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

    void setTile(const std::set<Direction>& directions);
    void setTileForFlag(unsigned flag);
    unsigned getCurrentTileFlag() const { return mCurrentTileFlag; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override { setTileForFlag(mCurrentTileFlag); }

private:
    std::string mAtlasName;
    std::string mTileMapName;
    unsigned mCurrentTileFlag = 0;
};

}  // namespace engine
