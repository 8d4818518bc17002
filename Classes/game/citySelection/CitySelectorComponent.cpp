/*
 * Opens the city selector at the player's current city. On entering the scene it looks up that
 * city's index in the map data and uses it as the page number of the scroll view on the same
 * owner, so the pages must stand in the order of the city list. It then logs one analytics count,
 * whether or not a page was turned.
 */
#include "game/citySelection/CitySelectorComponent.h"

#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "game/configData/CityMapData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

namespace tracking = engine::tracking;

REGISTER_SERIALIZED_TYPE(CitySelectorComponent);

void CitySelectorComponent::onAddedToScene() {
    const LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    const int page = LevelProgressionManager::getCityMapData().getCityIndex(progression.getCurrentCityName());
    auto* const pages = getOwner()->getComponent<engine::ScrollViewComponent>();
    if (pages && page != CityMapData::NOT_FOUND) pages->goToIndex(page, false);

    engine::globals().getTrackManager().logCount(tracking::FLOWS, tracking::PROGRESSION_MAP,
                                                 tracking::CITY_SELECTOR_HUD, tracking::CLICK,
                                                 progression.getCurrentCityShortName(), "", tracking::ONE);
}

}  // namespace game
