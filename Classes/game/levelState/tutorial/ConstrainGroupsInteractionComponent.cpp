/*
 * Switches off the touch components of the named groups during a tutorial step and switches them
 * on again afterwards. The components are gathered afresh from the groups manager at each change,
 * while those found off at the start are remembered and left out both ways. The constraint begins
 * one step after entering the scene and ends through release, whether by the condition signal, by
 * disabling or by removal.
 */
#include "game/levelState/tutorial/ConstrainGroupsInteractionComponent.h"

#include <algorithm>

#include "engine/components/touch/TouchComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "game/levelState/tutorial/TutorialStepEndConditions.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ConstrainGroupsInteractionComponent);

void ConstrainGroupsInteractionComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ConstrainGroupsInteractionComponent::mGroups>("Groups");
}

void ConstrainGroupsInteractionComponent::onInitialize() {
    BaseTutorialStepEndConditionComponent::of(*getOwner())
        .getConditionMetSignal()
        .connect<&ConstrainGroupsInteractionComponent::onEndConditionMet>(this);
}

void ConstrainGroupsInteractionComponent::onAddedToScene() {
    runAtNextStep([this] {
        // The condition may be met before this step comes. Constraining after that would miss the
        // signal and leave the buttons off until this component is disabled or removed.
        if (BaseTutorialStepEndConditionComponent::of(*getOwner()).hasBeenMet()) return;
        // This must precede the constraint: run afterwards, it would note the buttons just
        // switched off as off already, and release would pass them over.
        initializeDisableSet();
        setConstrained(true);
    });
}

void ConstrainGroupsInteractionComponent::initializeDisableSet() {
    for (engine::TouchComponent* touch : getTouchComponents()) {
        if (!touch->isEnabled()) mAlreadyDisabled.emplace_back(touch);
    }
}

void ConstrainGroupsInteractionComponent::setConstrained(bool constrained) {
    if (!getOwner()->isInScene()) return;
    mIsConstrained = constrained;
    for (engine::TouchComponent* touch : getTouchComponents()) {
        // Noted components are skipped in both directions. With one button on and another off at
        // the start, constraining turns the first off and release turns it on again, while the
        // second is never touched.
        if (std::ranges::count(mAlreadyDisabled, touch, &engine::WeakPtr<engine::TouchComponent>::get) == 0) {
            touch->setEnabled(!constrained);
        }
    }
}

// A step that ends before it has constrained anything does not yet know which buttons must stay off.
void ConstrainGroupsInteractionComponent::release() {
    if (mIsConstrained) setConstrained(false);
}

std::vector<engine::TouchComponent*> ConstrainGroupsInteractionComponent::getTouchComponents() const {
    std::vector<engine::TouchComponent*> touches;
    if (!getOwner()->isInScene()) return touches;

    const auto& groups = requireRootComponent<engine::GroupsManagerComponent>("Missing GroupsManagerComponent");
    for (const std::string& name : mGroups) {
        const auto* const members = groups.getGroup(name);
        // A name without a group adds nothing. A member of two listed groups appears twice in the
        // result and is simply set to the same value twice.
        if (!members) continue;
        for (const engine::SceneObject* member : *members) {
            if (auto* const touch = member->getComponent<engine::TouchComponent>()) touches.push_back(touch);
        }
    }
    return touches;
}

}  // namespace game
