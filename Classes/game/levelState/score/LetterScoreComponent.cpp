/*
 * Puts score text on a label that sits on a separate scene object.
 */
#include "game/levelState/score/LetterScoreComponent.h"

#include "engine/components/rendering/LabelComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LetterScoreComponent);

void LetterScoreComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LetterScoreComponent::mScoreLabel>("ScoreLabel");
}

void LetterScoreComponent::setScore(const std::string& text) {
    // A missing object and an object without a label both end as null, so the one assertion covers
    // both.
    auto* const label = mScoreLabel ? mScoreLabel->getComponent<engine::LabelComponent>() : nullptr;
    ENGINE_ASSERT(label, "scoreFlyup's view should have a LabelComponent");
    label->setString(text, false);
}

}  // namespace game
