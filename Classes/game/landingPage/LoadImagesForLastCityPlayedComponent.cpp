/*
 * Looks up the current city's image list in the configuration when the owner enters the scene, and
 * hands it to the loader component on the same owner. Both the loader and the record are required.
 */
#include "game/landingPage/LoadImagesForLastCityPlayedComponent.h"

#include "engine/components/transitions/LoadImagesAsyncComponent.h"
#include "engine/globals/Config.h"
#include "engine/serialization/SerializedValues.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

constexpr char MAP_IMAGE_RECORDS[] = "mapImageData/";

}  // namespace

REGISTER_SERIALIZED_TYPE(LoadImagesForLastCityPlayedComponent);

void LoadImagesForLastCityPlayedComponent::onAddedToScene() {
    auto& loader = getOwner()->requireComponent<engine::LoadImagesAsyncComponent>("Must have LoadImagesAsyncComponent");
    // The short name completes the record's key: "paris" gives "mapImageData/paris", so each city
    // that can be current needs its own record.
    const std::string key = MAP_IMAGE_RECORDS + gameGlobals().getLevelProgressionManager().getCurrentCityShortName();
    ENGINE_ASSERT(engine::hasConfig(key),
                  "Could not find config data to define what images to load asynchronously for the map " + key);
    loader.loadImages(engine::config<engine::SerializedVectorString>(key).getStrings());
}

}  // namespace game
