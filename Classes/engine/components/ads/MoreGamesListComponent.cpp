/*
 * Opens the list through the ad manager when the owner's `TouchComponent` reports a tap.
 */
#include "engine/components/ads/MoreGamesListComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/adManager/AdManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(MoreGamesListComponent);

void MoreGamesListComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&MoreGamesListComponent::mShowWhenStateEntered>("ShowWhenStateEntered");
}

void MoreGamesListComponent::onInitialize() {
    // An owner without a `TouchComponent` is accepted: nothing is connected then, and no tap can
    // open the list.
    if (auto* touch = getOwner()->getComponent<TouchComponent>())
        touch->getTappedSignal().connect<&MoreGamesListComponent::onTapped>(this);
}

void MoreGamesListComponent::onTapped() { globals().getAdManager().showMoreGamesList(); }

}  // namespace engine
