#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Counts down in its owner's label, from the full duration each time the owner enters the scene.
class LabelTimerComponent : public SceneComponent {
public:
    void setDuration(float seconds);
    void resetTimer() { mRemaining = mDuration; }

    /// Shows 59:59 at most.
    std::string formatTimestamp(float seconds) const;
    void update(float seconds);

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void showRemaining();

    float mDuration = 0.0f;
    float mRemaining = 0.0f;
    std::string mTimerFormat = "%M:%S";
};

}  // namespace engine
