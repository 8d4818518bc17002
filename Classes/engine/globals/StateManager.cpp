/*
 * Runs a stack of states and tells them when they are entered, left, pushed or taken off.
 * `popState`, `popAllStates` and `closeState` all end in `removeState`, the one place where an
 * entry leaves the stack. The names are kept a second time behind a mutex and renewed after each
 * change of the stack, so the name queries never read the stack itself. `initialize` offers four
 * of those queries to the global value registry, and the destructor withdraws them.
 */
#include "engine/globals/StateManager.h"

#include <algorithm>
#include <utility>

#include "engine/globals/Globals.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {

namespace {

constexpr const char* NAME_SEPARATOR = ".";

// One table serves registering and unregistering, so a query added to it is handled in both
// places.
struct NameQuery {
    const char* key;
    std::string (StateManager::*answer)() const;
};

constexpr NameQuery REGISTERED_QUERIES[] = {
    {"StateManager::getStateList", &StateManager::getStateList},
    {"StateManager::getStateListExcludeCurrent", &StateManager::getStateListExcludeCurrent},
    {"StateManager::getCurrentStateName", &StateManager::getCurrentStateName},
    {"StateManager::getPreviousStateName", &StateManager::getPreviousStateName},
};

}  // namespace

StateManager::StateManager() : mSharedScene(stage::makeRef<stage::Node>()) {}

StateManager::~StateManager() {
    LOG(Trace) << "StateManager deallocated:" << this;
    // The flag covers an object destroyed before `initialize` ran, when there is nothing to
    // withdraw.
    if (!Globals::isDestructing() && mHasRegisteredValues) {
        for (const NameQuery& query : REGISTERED_QUERIES) {
            globals().getGlobalValueRegistry().unregisterValue(query.key);
        }
    }
}

void StateManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &StateManager::initialize);
}

void StateManager::initialize() {
    for (const NameQuery& query : REGISTERED_QUERIES) {
        // The bound query holds a plain `this`, which is why the destructor has to unregister it.
        globals().getGlobalValueRegistry().registerValue<std::string>(query.key, std::bind_front(query.answer, this));
    }
    mHasRegisteredValues = true;
    completeInitializationForPhase(initializationPhases::Main);
}

void StateManager::pushState(std::shared_ptr<IState> state) {
    if (const auto covered = getCurrentState()) {
        covered->onExit();
    }
    // The stack and the names are up to date before the new state hears anything, so its callbacks
    // already find it as the current one.
    mStates.push_back(state);
    refreshStateNames();
    state->onPushed();
    state->onEnter();
    if (auto* const scene = dynamic_cast<SceneState*>(state.get())) mScenePushedSignal(scene);
}

std::shared_ptr<IState> StateManager::popState() {
    auto top = getCurrentState();
    // On an empty stack `top` is null, which `removeState` ignores.
    removeState(top);
    return top;
}

void StateManager::removeState(std::shared_ptr<IState> state) {
    // The first test ignores a state that asks for its own removal from `onExit`, while it is
    // still in the stack.
    if (state == mPoppingState || std::ranges::find(mStates, state) == mStates.end()) {
        return;
    }
    // Read before the callbacks can change the stack. With A, B, C stacked, removing B enters
    // nobody, while removing C enters B.
    const bool wasOnTop = state == mStates.back();

    // A listener may remove another state meanwhile; later listeners must still find this one.
    auto outerPoppingState = std::exchange(mPoppingState, state);
    state->onExit();
    std::erase(mStates, state);
    refreshStateNames();
    state->onPopped();
    mPoppingState = std::move(outerPoppingState);

    if (const auto uncovered = getCurrentState(); uncovered && wasOnTop) {
        uncovered->onEnter();
    }
}

void StateManager::popAllStates() {
    // `removeState` refuses the state now being removed, so without the second test the loop would
    // never end.
    while (!mStates.empty() && mStates.back() != mPoppingState) {
        popState();
    }
}

void StateManager::closeState(const std::shared_ptr<IState>& state) {
    if (!state || std::ranges::find(mStates, state) == mStates.end()) return;
    if (mStates.size() == 1) {
        LOG(Error) << "The last state, " << state->getName() << ", was asked to close and stays";
        if (auto* const scene = dynamic_cast<SceneState*>(state.get())) scene->setLeaving(false);
        return;
    }
    removeState(state);
}

std::shared_ptr<IState> StateManager::findState(const IState* state) const {
    // Compares addresses only and never reads through `state`.
    const auto found = std::ranges::find(mStates, state, &std::shared_ptr<IState>::get);
    return found == mStates.end() ? nullptr : *found;
}

std::shared_ptr<IState> StateManager::getCurrentState() const { return mStates.empty() ? nullptr : mStates.back(); }

std::shared_ptr<SceneState> StateManager::getCurrentSceneState() const {
    return std::dynamic_pointer_cast<SceneState>(getCurrentState());
}

std::string StateManager::getCurrentStateName() const {
    const auto names = copyStateNames();
    return names.empty() ? "" : names.back();
}

std::string StateManager::getRootStateName() const {
    const auto names = copyStateNames();
    return names.empty() ? "" : names.front();
}

std::string StateManager::getPreviousStateName() const {
    const auto names = copyStateNames();
    return names.size() < 2 ? "" : names[names.size() - 2];
}

std::string StateManager::getStateList() const { return StringUtilities::join(copyStateNames(), NAME_SEPARATOR); }

std::string StateManager::getStateListExcludeCurrent() const {
    auto names = copyStateNames();
    if (!names.empty()) {
        names.pop_back();
    }
    return StringUtilities::join(names, NAME_SEPARATOR);
}

void StateManager::refreshStateNames() {
    // `getName` is called before the lock is taken, so a state may use the name queries inside it
    // without blocking itself.
    std::vector<std::string> names;
    names.reserve(mStates.size());
    for (const auto& state : mStates) {
        names.push_back(state->getName());
    }
    const std::lock_guard lock(mNamesMutex);
    mNames = std::move(names);
}

std::vector<std::string> StateManager::copyStateNames() const {
    const std::lock_guard lock(mNamesMutex);
    return mNames;
}

}  // namespace engine
