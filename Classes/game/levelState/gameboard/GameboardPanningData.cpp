/*
 * Ties the two pan timings to their keys in the data; a renamed key no longer matches existing
 * files.
 */
#include "game/levelState/gameboard/GameboardPanningData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameboardPanningData);

void GameboardPanningData::registerSerializedMembers() {
    registerMember<&GameboardPanningData::mPanCameraDuration>("PanCameraDuration");
    registerMember<&GameboardPanningData::mPanCameraDelay>("PanCameraDelay");
}

}  // namespace game
