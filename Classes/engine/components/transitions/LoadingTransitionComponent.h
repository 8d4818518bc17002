#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/utilities/InputLock.h"

namespace engine {

class LoadingTransitionStateParameters;

/// Covers the screen, replaces the whole stack by the scene that its state's parameters name, and uncovers it again.
/// It runs once, with input off throughout.
class LoadingTransitionComponent : public BaseTriggerComponent {
public:
    ~LoadingTransitionComponent() override;

    // The steps, in order. Each one schedules the next.
    void playTransitionInTriggers();
    void onFinishedLoadingImageAsync(unsigned remaining, const std::string& path);
    void loadNextScene();
    void PlayTransitionOutTriggers();
    void goToNextScene();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onTriggersFinished(int listId) override;

private:
    enum class Phase { Idle, TransitionIn, Loading, TransitionOut };

    void waitForImages();
    void logDuration(const std::string& nextStateName) const;

    MessageTriggers mTransitionInTriggers;
    MessageTriggers mTransitionOutTriggers;

    Phase mPhase = Phase::Idle;
    std::shared_ptr<LoadingTransitionStateParameters> mSceneParameters;
    std::weak_ptr<SceneState> mOwnState;     ///< Not always the top one: a dialog may open meanwhile.
    std::shared_ptr<SceneState> mNextState;  ///< Held while it lies paused under the transition.
    std::optional<InputLock> mInputLock;
    std::int64_t mStartTime = 0;
    std::string mStartStateName;
};

}  // namespace engine
