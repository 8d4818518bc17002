/*
 * Ends a level's tutorial through the TutorialComponent at the scene root, either on a message or,
 * once the tutorial reports ready, when the player holds enough of a named item. Both components
 * require that tutorial to exist.
 */
#include "game/levelState/tutorial/SkipTutorialComponents.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/tutorial/TutorialComponent.h"

namespace game {
namespace {

TutorialComponent& tutorialOf(const engine::SceneComponent& component) {
    return component.requireRootComponent<TutorialComponent>(
        "The skip tutorial component shouldn't exist in a scene without a tutorial");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SkipTutorialComponent);
REGISTER_SERIALIZED_TYPE(SkipTutorialWithItemComponent);

void SkipTutorialComponent::onInitialize() {
    registerMessage<&SkipTutorialComponent::skipTutorial>(MESSAGE_SKIP_TUTORIAL);
}

void SkipTutorialComponent::skipTutorial() { tutorialOf(*this).endTutorial(); }

void SkipTutorialWithItemComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SkipTutorialWithItemComponent::mItemName>("ItemName");
    registerMember<&SkipTutorialWithItemComponent::mQuantity>("Quantity");
}

void SkipTutorialWithItemComponent::onInitialize() {
    // The quantity is not read yet: what counts is the stock held when the signal fires.
    tutorialOf(*this).getTutorialReadySignal().connect<&SkipTutorialWithItemComponent::onTutorialReady>(this);
}

void SkipTutorialWithItemComponent::onTutorialReady() {
    // An equal amount is enough. With a quantity of 3, owning 3 ends the tutorial and owning 2
    // lets it run; the default of 0 is met by any stock.
    if (gameGlobals().getItemManager().getQuantity(mItemName) >= static_cast<unsigned>(mQuantity)) {
        tutorialOf(*this).endTutorial();
    }
}

}  // namespace game
