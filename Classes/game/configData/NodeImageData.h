#pragma once

#include <map>
#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// The pictures of the map's level nodes, one for each game mode.
class NodeImageData : public engine::Serialized {
public:
    static constexpr char CONFIG_KEY[] = "levelNodes/nodeImageData";

    /// Empty when the level's game mode has no picture.
    std::string getImagePathForLevel(const std::string& levelName) const;
    const std::string& getAtlasPath() const { return mAtlasPath; }

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, std::string> mNodeImageMap;
    std::string mAtlasPath;
};

}  // namespace game
