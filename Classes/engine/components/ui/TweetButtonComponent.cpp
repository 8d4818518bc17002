/*
 * Turns a tap into a login and a tweet, with a progress state on top and input locked until the
 * result arrives. The tap takes the lock and posts two steps, showProgress and tweet; the answer
 * comes back through mResultDelegate to onTryTweet, which clears the progress away, plays the
 * matching triggers and unlocks. Leaving the scene early also unlocks and removes the progress
 * state. The newest button also publishes the last message as a global value.
 */
#include "engine/components/ui/TweetButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeTwitterManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

constexpr char PROGRESS_STATE[] = "states/UI/twitter/twitterProgressState";
constexpr char LAST_MESSAGE_KEY[] = "TweetButtonComponent::getLastMessage";

/// The newest button answers for the key: a closed dialog's lasts to the end of the frame, in which another may open.
WeakPtr<TweetButtonComponent> gKeyOwner;

}  // namespace

REGISTER_SERIALIZED_TYPE(TweetButtonComponent);

void TweetButtonComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TweetButtonComponent::mTweetSet>("TweetSet");
    registerMember<&TweetButtonComponent::mTweetedTriggers>("TweetedTriggers");
    registerMember<&TweetButtonComponent::mTweetedFailedTriggers>("TweetedFailedTriggers");
    registerMember<&TweetButtonComponent::mLoginFailedTriggers>("LoginFailedTriggers");
    registerMember<&TweetButtonComponent::mLoginCancelledTriggers>("LoginCancelledTriggers");
}

void TweetButtonComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    mResultDelegate = BaseTwitterManager::TweetDelegate::create<&TweetButtonComponent::onTryTweet>(this);
    // The older button must give up the key before this one registers it, since both use the same
    // name.
    if (gKeyOwner) gKeyOwner->mValues.reset();
    gKeyOwner = this;
    // The callback captures this, so the registration is held in a member that ends with the
    // component.
    mValues.emplace().addText(LAST_MESSAGE_KEY, [this] { return getLastMessage(); });
}

void TweetButtonComponent::onEnabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().connectOnce<&TweetButtonComponent::onTapped>(this);
    }
}

void TweetButtonComponent::onDisabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&TweetButtonComponent::onTapped>(this);
    }
}

void TweetButtonComponent::onRemovedFromScene() {
    BaseTriggerComponent::onRemovedFromScene();
    // The result may come late or not at all for a button that has left, and input must not stay
    // locked until then.
    mInputLock.reset();

    // Nobody may be left to hear the result. Posted, because the state stack may be in the middle of a change.
    UIUtilities::runOnUiThread([progress = std::weak_ptr(mProgressState)] {
        // The weak pointer lets the posted step run after the component is gone. It locks to null
        // if no progress state was ever made, and then nothing is removed.
        if (const auto state = progress.lock()) globals().getStateManager().removeState(state);
    });
}

void TweetButtonComponent::onTapped() {
    // Taken at once, before the posted steps run, so that a second tap cannot start another tweet
    // in between.
    mInputLock.emplace();
    UIUtilities::runOnUiThread(this, [this] { showProgress(); });
    UIUtilities::runOnUiThread(this, [this] { tweet(); });
}

void TweetButtonComponent::showProgress() {
    // The button may have left the scene between the tap and this posted step; a state pushed then
    // would have no owner to remove it.
    if (!getOwner()->isInScene()) return;
    if (!mProgressState) mProgressState = globals().getSceneFactory().createSceneState(PROGRESS_STATE);
    globals().getStateManager().pushState(mProgressState);
}

void TweetButtonComponent::tweet() {
    BaseTwitterManager& twitter = globals().getTwitterManager();
    twitter.loginAndTweet(twitter.getTemplateWithReplacedSymbols(mTweetSet, nullptr), mResultDelegate);
}

void TweetButtonComponent::onTryTweet(const BaseTwitterManager::result& result) {
    // Removed before the triggers play, so that they act on the state beneath and not on the
    // progress state.
    if (mProgressState) globals().getStateManager().removeState(mProgressState);
    // Stored before the triggers, so that whatever they open can already read this attempt's
    // message.
    mLastResult = result;
    trigger(getTriggersFor(result.code));
    mInputLock.reset();
}

const MessageTriggers& TweetButtonComponent::getTriggersFor(int code) const {
    switch (code) {
        case BaseTwitterManager::result::TWEETED:
            return mTweetedTriggers;
        case BaseTwitterManager::result::LOGIN_FAILED:
            return mLoginFailedTriggers;
        case BaseTwitterManager::result::LOGIN_CANCELLED:
            return mLoginCancelledTriggers;
        // Every code without its own case counts as a failed tweet.
        default:
            return mTweetedFailedTriggers;
    }
}

}  // namespace engine
