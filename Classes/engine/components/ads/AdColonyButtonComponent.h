#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class TouchComponent;

/// A button that plays a rewarded video, and takes touches only while there is one.
class AdColonyButtonComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onTapped();
    void onAvailabilityChanged(bool isAvailable, const std::string& zoneId);
    void onAttemptFinished(bool wasShown, const std::string& zoneId);

    TouchComponent& getTouch() const;

    int mAdColonyZoneIDIndex = 0;
    std::string mZoneId;
    bool mIsVideoAsked = false;  ///< Until the network answers.
};

}  // namespace engine
