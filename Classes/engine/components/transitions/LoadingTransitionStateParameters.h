#pragma once

#include <memory>
#include <string>

#include "engine/scenesCore/ISceneStateParameters.h"

namespace engine {

/// Tells a loading transition which scene to build, and what to hand to it.
class LoadingTransitionStateParameters : public ISceneStateParameters {
public:
    LoadingTransitionStateParameters() = default;
    explicit LoadingTransitionStateParameters(std::string sceneName,
                                              std::shared_ptr<ISceneStateParameters> sceneParameters = nullptr);

    const std::string& getSceneToLoadName() const { return mSceneToLoad; }
    std::shared_ptr<ISceneStateParameters> getSceneToLoadParameters() const { return mSceneToLoadParameters; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mSceneToLoad;
    std::shared_ptr<ISceneStateParameters> mSceneToLoadParameters;
};

}  // namespace engine
