/*
 * Shows one day of the login streak: its gift, its day number and, if there is a label for it, the
 * wait until it can be claimed. onInitialize checks the objects named in the scene file and keeps
 * their components, and onAddedToScene fills them from LoginStreakManager. mDaysAhead picks the
 * day, and the gift, the number and the wait all depend on it. A tweet message is passed on to the
 * same manager.
 */
#include "game/UI/loginStreak/LoginStreakPanelComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/ui/TweetButtonComponent.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LoginStreakManager.h"

namespace game {

namespace {

using engine::LabelComponent;
using engine::TimeUtilities;

/// "2h 5m ", and never less than a minute.
std::string formatWait(int seconds) {
    // Both divisions round down: 7500 seconds give 2 hours and 5 minutes, and 7200 give "2h " with
    // the minutes left out.
    const int hours = seconds / TimeUtilities::SECONDS_PER_HOUR;
    const int minutes = seconds % TimeUtilities::SECONDS_PER_HOUR / TimeUtilities::SECONDS_PER_MINUTE;
    // Under an hour the minutes are always written, and raised to 1 if need be: 30 seconds, zero
    // or a negative wait all read as 1m.
    if (hours <= 0) return " " + std::to_string(std::max(minutes, 1)) + "m ";
    return std::to_string(hours) + "h " + (minutes > 0 ? std::to_string(minutes) + "m " : "");
}

// Adds to what the label already says, so wording set in the scene file stays in front of the
// value.
void append(LabelComponent& label, const std::string& text, bool shrink) {
    label.setString(label.getString() + text, shrink);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LoginStreakPanelComponent);

void LoginStreakPanelComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LoginStreakPanelComponent::mDaysAhead>("DaysAhead");
    registerMember<&LoginStreakPanelComponent::mDayLabelObject>("DayLabel");
    registerMember<&LoginStreakPanelComponent::mQuantityLabelObject>("QuantityLabel");
    registerMember<&LoginStreakPanelComponent::mTimerLabelObject>("TimerLabel");
    registerMember<&LoginStreakPanelComponent::mTweetButton>("TweetButton");
    registerMember<&LoginStreakPanelComponent::mIconObjects>("Icons");
}

void LoginStreakPanelComponent::onInitialize() {
    registerMessage<&LoginStreakPanelComponent::onRecordTweet>(MESSAGE_RECORD_TWEET);

    ENGINE_ASSERT(mDayLabelObject, "Login streak dialog requires a day label");
    mDayLabel =
        &mDayLabelObject->requireComponent<LabelComponent>("Login streak dialog requires a day label component");
    // An empty icon list is accepted, but each object in it must have a sprite.
    for (const engine::SceneObject* const icon : mIconObjects) {
        mIcons.push_back(
            &icon->requireComponent<engine::SpriteComponent>("Login streak dialog requires an sprite component"));
    }
    ENGINE_ASSERT(mQuantityLabelObject, "Login streak dialog requires a quantity label");
    mQuantityLabel = &mQuantityLabelObject->requireComponent<LabelComponent>(
        "Login streak dialog requires a quantity label component");
    // Timer and tweet button are optional, unlike the labels for day and quantity. Once set,
    // though, they must carry the right components.
    if (mTimerLabelObject) {
        mTimerLabel = &mTimerLabelObject->requireComponent<LabelComponent>(
            "Login streak dialog requires a timer label component");
    }
    if (mTweetButton) {
        // The results are not kept: the two calls only check that the button is complete.
        mTweetButton->requireComponent<engine::TweetButtonComponent>("Twit button neeeds a tweet component");
        mTweetButton->requireComponent<engine::TouchComponent>("Twit button neeeds a touch component");
    }
}

void LoginStreakPanelComponent::onAddedToScene() {
    LoginStreakManager& streak = gameGlobals().getLoginStreakManager();
    const auto& gift = streak.getGiftRelative(mDaysAhead);
    for (engine::SpriteComponent* const icon : mIcons) {
        // Taken before setTexture, which can change the sprite's size, so that each icon fills the
        // space laid out for it whatever the gift's picture measures.
        const stage::Size size = icon->getSize();
        icon->setTexture(gift.getIconPath(), gift.getAtlasPath());
        icon->scaleToSize(size);
    }

    append(*mQuantityLabel, std::to_string(gift.getDisplayQuantity()), false);
    // The streak length counts the days already claimed, hence the 1: with a streak of 3, the
    // panel for 0 days ahead shows day 4 and the one for 2 days ahead shows day 6.
    append(*mDayLabel, " " + std::to_string(streak.getStreakLength() + mDaysAhead + 1), false);
    if (mTimerLabel) append(*mTimerLabel, formatWait(streak.getSecondsUntilClaim(mDaysAhead)), true);
    // The button reacts to touches only while the manager still accepts a tweet, as judged on
    // entering the scene.
    engine::setTouchable(mTweetButton, streak.isEligibleForTweet());
}

void LoginStreakPanelComponent::onRecordTweet() { gameGlobals().getLoginStreakManager().recordTweet(); }

}  // namespace game
