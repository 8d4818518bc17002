#pragma once

#include <memory>
#include <string>

#include "engine/messages/SignalDispatcher.h"
#include "engine/scenesCore/ISceneStateParameters.h"
#include "engine/scenesCore/IState.h"
#include "engine/scenesCore/SceneRootObject.h"

namespace stage {
class Touch;
class TouchListener;
}  // namespace stage

namespace engine {

/// A screen or a dialog: a tree of scene objects that is in the running scene while the state is on the stack.
class SceneState : public IState {
public:
    using Signal = SignalDispatcher<SceneState*>;

    /// The one scene that the director runs, and that holds the root of every state on the stack.
    static stage::Node* getSharedDirectorScene();

    SceneState();
    ~SceneState() override;

    void onEnter() override;
    void onExit() override;
    void onPushed() override;
    void onPopped() override;

    /// The override name, or else the bare name of the scene file.
    std::string getName() const override;
    std::string getFileName() const override;
    void setOverrideName(const std::string& name);

    SceneRootObject* getRoot() const { return mRoot; }

    /// Whether touches that no object of this state takes are kept from the states below.
    bool getSwallowTouches() const { return mSwallowTouches; }
    void setSwallowTouches(bool swallow);
    bool onTouchBegan(stage::Touch*) const { return mSwallowTouches; }

    /// A screen whose close has been asked for is leaving until it is popped: it takes no tap, and a second close
    /// does nothing. A push brings it back, as does a close that does not happen.
    bool isLeaving() const { return mIsLeaving; }
    void setLeaving(bool leaving) { mIsLeaving = leaving; }

    /// Empty when there are none, or when they are not of the class asked for.
    template <typename Parameters = ISceneStateParameters>
    std::shared_ptr<Parameters> getSceneStateParameters() const {
        return std::dynamic_pointer_cast<Parameters>(mSceneStateParameters);
    }
    void setSceneStateParameters(std::shared_ptr<ISceneStateParameters> parameters);

    const Signal& getOnEnterSignal() const { return mOnEnterSignal; }
    const Signal& getOnExitSignal() const { return mOnExitSignal; }
    const Signal& getOnPushedSignal() const { return mOnPushedSignal; }
    /// Fires while the root is still in the scene.
    const Signal& getOnPoppedSignal() const { return mOnPoppedSignal; }
    const Signal& getOnStateParametersSetSignal() const { return mOnStateParametersSetSignal; }

private:
    stage::Ref<SceneRootObject> mRoot;
    stage::TouchListener* mRootListener;  ///< The root's, which holds it.
    bool mSwallowTouches = true;
    bool mIsLeaving = false;
    std::string mOverrideName;
    std::shared_ptr<ISceneStateParameters> mSceneStateParameters;
    Signal mOnEnterSignal;
    Signal mOnExitSignal;
    Signal mOnPushedSignal;
    Signal mOnPoppedSignal;
    Signal mOnStateParametersSetSignal;
};

}  // namespace engine
