/*
 * Loads the settings of the finale and starts its state machine at the announcement. From there
 * the states lead on to one another.
 */
#include "game/levelState/finale/FinaleComponent.h"

#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/finale/FinaleStates.h"

namespace game {

REGISTER_SERIALIZED_TYPE(FinaleComponent);

void FinaleComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    registerMember<&FinaleComponent::mExplodeFireworksIntervalSeconds>("ExplodeFireworksIntervalSeconds");
    registerMember<&FinaleComponent::mPostExplodeFireworksDelaySeconds>("PostExplodeFireworksDelaySeconds");
    // Holds the path that the announcement state hands to the scene factory, not a text to show.
    registerMember<&FinaleComponent::mFinaleAnnouncementName>("FinaleAnnouncementName");
}

void FinaleComponent::onInitialize() {
    // Queued, so the dialogs close after this initialization has ended.
    runAtNextStep([this] { closeAllDialogs(); });
    setState<AnnounceFinaleState>();
}

void FinaleComponent::closeAllDialogs() const {
    requireRootComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!").closeSettingsMenu();
}

}  // namespace game
