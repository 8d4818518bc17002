#pragma once

#include <optional>

#include "engine/components/fsm/FSMComponent.h"
#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/components/ui/overlay/BaseHighlightData.h"
#include "engine/utilities/InputLock.h"

namespace game {

/// One step of a tutorial: an intro with input off, a wait for the step's end condition, and an exit.
class TutorialStepComponent : public engine::FSMComponent {
public:
    static constexpr char MESSAGE_TUTORIAL_INTRO[] = "TutorialIntro";
    static constexpr char MESSAGE_TUTORIAL_EXIT[] = "TutorialExit";

    class IntroState : public engine::FSMState {
    public:
        void onEnter() override;
        void onExit() override { mInputLock.reset(); }

    private:
        std::optional<engine::InputLock> mInputLock;
    };

    class InStepState : public engine::FSMState {
    public:
        void onEnter() override;

    private:
        void onConditionMet();
    };

    class ExitState : public engine::FSMState {
    public:
        void onEnter() override;
    };

    const engine::SignalDispatcher<>& getCompleteSignal() const { return mCompleteSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override { setState<IntroState>(); }
    void onRemovedFromScene() override { mAfterAnimation = nullptr; }

private:
    using Highlights = std::vector<std::unique_ptr<engine::BaseHighlightData>>;

    void announce(const char* message);
    void addHighlights(const Highlights& highlights, bool clearFirst);
    void afterAnimation(std::function<void()> next);
    void onAnimationEnd(engine::SpineAnimationComponent*, int, const stage::SkeletonEvent*, int);
    void complete();

    Highlights mHighlightData;
    Highlights mExitHighlightData;
    engine::WeakPtr<engine::SceneObject> mAnimationTarget;  ///< Its skeleton, if it has one, paces intro and exit.
    std::function<void()> mAfterAnimation;
    engine::SignalDispatcher<> mCompleteSignal;
};

/// Lets a step's prefab animate its pieces as the step comes and goes.
class TutorialStepTriggersComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onIntro() { trigger(mEntryTriggers); }
    void onExit() { trigger(mExitTriggers); }

    engine::MessageTriggers mEntryTriggers;
    engine::MessageTriggers mExitTriggers;
};

}  // namespace game
