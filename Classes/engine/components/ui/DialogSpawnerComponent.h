#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class DialogSpawnData;

/// Pushes the most important eligible dialog of a list: when asked, on entering the scene, or when its state is popped.
class DialogSpawnerComponent : public SceneComponent {
public:
    static constexpr char MESSAGE_TRY_SPAWN_DIALOG[] = "TrySpawnDialog";
    static constexpr char MESSAGE_SPAWN_ON_SCENE_POPPED[] = "SpawnDialogOnScenePopped";

    bool getSpawnImmediately() const { return mSpawnImmediately; }
    void setSpawnImmediately(bool spawn) { mSpawnImmediately = spawn; }
    bool getSpawnOnScenePopped() const { return mSpawnOnScenePopped; }
    void setSpawnOnScenePopped(bool spawn) { mSpawnOnScenePopped = spawn; }

    /// Among equal priorities, the first listed. Null when none is eligible.
    const DialogSpawnData* findBestDialogToSpawn() const;

    /// True when a dialog was found; it is pushed at the next step.
    bool trySpawnDialog();
    void spawnDialog() { trySpawnDialog(); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onScenePopped();

    bool mSpawnImmediately = false;
    bool mSpawnOnScenePopped = false;
    std::vector<std::string> mPossibleDialogsToSpawn;
};

}  // namespace engine
