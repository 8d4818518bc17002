#include "engine/scenesCore/SceneState.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/input/Listeners.h"

namespace engine {

stage::Node* SceneState::getSharedDirectorScene() { return globals().getStateManager().getSharedScene(); }

SceneState::SceneState() : mRoot(SceneRootObject::create(this)), mRootListener(stage::make<stage::TouchListener>()) {
    mRootListener->swallowsTouches = mSwallowTouches;
    mRootListener->onBegan = [this, token = getLivenessToken()](stage::Touch* touch) {
        return token.isAlive() && onTouchBegan(touch);
    };
    // As for a drag, a wheel that nothing on this screen takes moves nothing on the screens below.
    mRootListener->onWheel = [this, token = getLivenessToken()](stage::Vec2, stage::Vec2) {
        return token.isAlive() && mSwallowTouches;
    };
    mRoot->addListener(mRootListener);
}

// A state that lets touches through must not keep the second tap of a double tap from the states below, when the
// dispatcher passes it over.
void SceneState::setSwallowTouches(bool swallow) {
    mSwallowTouches = swallow;
    mRootListener->swallowsTouches = swallow;
}

SceneState::~SceneState() { mRoot->removeFromParent(); }

void SceneState::onEnter() { mOnEnterSignal(this); }

void SceneState::onExit() { mOnExitSignal(this); }

void SceneState::onPushed() {
    mIsLeaving = false;
    getSharedDirectorScene()->addChild(mRoot);
    mOnPushedSignal(this);
}

void SceneState::onPopped() {
    mOnPoppedSignal(this);
    mRoot->removeFromParent(stage::Cleanup::Yes);
}

std::string SceneState::getName() const {
    return mOverrideName.empty() ? StringUtilities::stripFilePathAndExtension(getFileName()) : mOverrideName;
}

std::string SceneState::getFileName() const { return mRoot->getFileName(); }

void SceneState::setOverrideName(const std::string& name) {
    mOverrideName = name;
    globals().getStateManager().refreshStateNames();
}

void SceneState::setSceneStateParameters(std::shared_ptr<ISceneStateParameters> parameters) {
    mSceneStateParameters = std::move(parameters);
    mOnStateParametersSetSignal(this);
}

}  // namespace engine
