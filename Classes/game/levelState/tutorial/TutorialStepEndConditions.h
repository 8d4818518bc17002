#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "engine/utilities/conditionals/BaseConditional.h"
#include "game/levelState/gameboard/Direction.h"
#include "stage/input/Listeners.h"

namespace game {

class IWordRestriction;
class WordFormationComponent;

/// Says when the player has done what a tutorial step asks. It sits on the step's object.
class BaseTutorialStepEndConditionComponent : public engine::SceneComponent, public engine::BaseConditional {
public:
    /// The first one on a step's object. Having none is fatal.
    static BaseTutorialStepEndConditionComponent& of(const engine::SceneObject& step);

    bool hasBeenMet() const { return mHasBeenMet; }

protected:
    /// Signals the condition and remembers it, for a step that is still in its intro and not yet listening.
    void meet();

private:
    bool mHasBeenMet = false;
};

/// Met by any valid word. What a subclass restricts, the board refuses for as long as the step lasts.
class BaseWordTutorialStepEndCondition : public BaseTutorialStepEndConditionComponent {
protected:
    using Restrictions = std::vector<std::shared_ptr<IWordRestriction>>;

    virtual Restrictions createRestrictions(WordFormationComponent& wordFormation) const = 0;

    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    WordFormationComponent& getWordFormation() const;

    Restrictions mRestrictions;
};

/// Asks for one particular word, or for one of a particular length.
///
/// A particular word that the cells of the step's board constraint can no longer spell, whatever changed them, ends
/// the step too: the board would refuse every other word, and the player could never leave it.
class PlayWordTutorialStepEndCondition : public BaseWordTutorialStepEndCondition {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    Restrictions createRestrictions(WordFormationComponent& wordFormation) const override;

private:
    void endUnlessTheWordIsThere();
    bool canAllowedCellsSpellWord() const;

    std::string mWord;
    int mLength = -1;
};

/// Asks for a word through exactly so many bonus tiles.
class ActivateBonusTileTutorialStepEndCondition : public BaseWordTutorialStepEndCondition {
protected:
    void onRegisterSerializedMembers() override;
    Restrictions createRestrictions(WordFormationComponent& wordFormation) const override;

private:
    int mBonusTilesInWord = -1;
};

/// Asks the player to turn the device until tiles fall in one direction.
class GravityTutorialStepEndConditionComponent : public BaseTutorialStepEndConditionComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onGravityChanged(Direction gravity);

    Direction mDirection{};
};

/// Met when an item's count is within bounds; with no bounds, by any change of it.
class ItemQuantityChangedTutorialStepEndConditionComponent : public BaseTutorialStepEndConditionComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    static constexpr int NO_BOUND = -1;

    void onQuantityChanged(unsigned quantity, const std::string& reason);
    void checkQuantity(unsigned quantity);

    std::string mItemName;
    int mMinAmount = NO_BOUND;
    int mMaxAmount = NO_BOUND;
};

/// Met when the board starts waiting for a power-up's target.
class PowerUpSelectedTutorialStepEndConditionComponent : public BaseTutorialStepEndConditionComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    const engine::SignalDispatcher<>& getSelectionSignal() const;
};

class RemoveAfterDelayTutorialStepEndCondition : public BaseTutorialStepEndConditionComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    float mDelay = 0.0f;
};

/// Met by a touch anywhere, which reaches nothing beneath the step, or by the back key of a keyboard component on the
/// step, which the level's own back key then does not hear.
class RemoveOnTapAnywhereTutorialStepEndCondition : public BaseTutorialStepEndConditionComponent {
public:
    RemoveOnTapAnywhereTutorialStepEndCondition();
    ~RemoveOnTapAnywhereTutorialStepEndCondition() override;

protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// A tap during the intro must not dismiss a text that nobody could read yet, nor lift the step's constraints.
    void dismiss();

    stage::Ref<stage::TouchListener> mListener;
};

}  // namespace game
