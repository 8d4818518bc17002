#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class TouchComponent;

/// A button that plays a rewarded video, and takes touches only while there is one.
///
/// While a video that it asked for is under way it asks for no other. A network that never answers must not leave it
/// dead, so it asks again once its screen has been left, the game has come back to the front, or a video's longest
/// time has passed.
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
    void stopWaitingForTheVideo();

    TouchComponent& getTouch() const;

    int mAdColonyZoneIDIndex = 0;
    std::string mZoneId;
    bool mIsVideoAsked = false;  ///< Until the network answers, or there is no more reason to wait for it.
    unsigned mAsks = 0;
};

}  // namespace engine
