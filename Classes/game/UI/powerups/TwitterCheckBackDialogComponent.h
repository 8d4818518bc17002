/*
 * Pairs a set of serialized dialog texts with the component that shows them; the texts travel with
 * the scene state, while the label containers belong to the scene.
 */
#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "engine/scenesCore/ISceneStateParameters.h"

namespace game {

class TwitterCheckBackDialogParameters : public engine::ISceneStateParameters {
public:
    const std::string& getDialogDescription() const { return mDialogDescription; }
    bool isOfflineCheck() const { return mOfflineCheck; }
    const std::string& getOfflineDialogTitle() const { return mOfflineDialogTitle; }
    const std::string& getOfflineDialogDescription() const { return mOfflineDialogDescription; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mDialogDescription;
    // While this is false, the offline texts are never used by the dialog, even without a
    // connection.
    bool mOfflineCheck = false;
    std::string mOfflineDialogTitle;
    std::string mOfflineDialogDescription;
};

/// Tells the player when they may tweet for a reward again, or that the device is offline.
class TwitterCheckBackDialogComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    // Optional: without it the offline description still appears.
    engine::SceneObject* mTitleLabelContainer = nullptr;
    // Needed for both cases, since without its label the component writes nothing.
    engine::SceneObject* mDescriptionLabelContainer = nullptr;
};

}  // namespace game
