#pragma once

#include <memory>
#include <string>

#include "engine/components/transitions/BaseNavigationComponent.h"
#include "engine/scenesCore/ISceneStateParameters.h"

namespace engine {

/// Builds a state from a scene file and pushes it, after popping some or all of the others.
class PushStateComponent : public BaseNavigationComponent {
public:
    static constexpr char MESSAGE_PUSH_STATE[] = "PushState";

    const std::string& getStateFileName() const { return mStateFileName; }
    void setStateFileName(const std::string& name) { mStateFileName = name; }
    void setShouldPopAllStates(bool shouldPop) { mShouldPopAllStates = shouldPop; }

    /// Every push hands over this same object.
    std::shared_ptr<ISceneStateParameters> getSceneStateParameters() const { return mStateParameters; }
    void setSceneStateParameters(std::shared_ptr<ISceneStateParameters> parameters) {
        mStateParameters = std::move(parameters);
    }

    /// These three play the triggers; the push comes at a later step.
    void beginPushingState();
    void invoke() { beginPushingState(); }
    void invoke(const std::string& stateFileName);

    /// The push itself.
    void goToState();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void changeStack() override { goToState(); }

    std::string mStateFileName;
    bool mShouldPopAllStates = false;
    unsigned mNumberOfStatesToPop = 0;
    std::shared_ptr<ISceneStateParameters> mStateParameters;
};

}  // namespace engine
