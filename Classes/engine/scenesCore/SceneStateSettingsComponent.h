#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class SceneState;

/// On a state's root: lets the scene file set the state's touch blocking, name, music and pooling.
class SceneStateSettingsComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onEnterScene(SceneState* state);
    void onPopScene(SceneState* state);

    bool mSwallowTouches = true;
    std::vector<std::string> mObjectsToLoad;
    std::string mMusicName;
    bool mStopMusicOnEnter = false;
    bool mStopMusicOnExit = true;  ///< When popped, not when covered.
    bool mPutInPool = false;
    std::string mStateNameOverride;
};

}  // namespace engine
