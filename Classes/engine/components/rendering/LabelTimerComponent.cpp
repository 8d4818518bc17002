/*
 * Counts a time down on the owner's update signal and writes it into the owner's label through a
 * strftime format. Entering the scene resets the time and shows it before the first update;
 * leaving the scene disconnects the signal.
 */
#include "engine/components/rendering/LabelTimerComponent.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/components/rendering/LabelComponent.h"

namespace engine {
namespace {

constexpr float LONGEST_TIME_SHOWN = 3599.0f;
constexpr std::size_t MAX_TEXT_LENGTH = 80;

}  // namespace

REGISTER_SERIALIZED_TYPE(LabelTimerComponent);

void LabelTimerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LabelTimerComponent::mTimerFormat>("TimerFormat");
}

void LabelTimerComponent::onAddedToScene() {
    resetTimer();
    showRemaining();
    getOwner()->getUpdateSignal().connectOnce<&LabelTimerComponent::update>(this);
}

void LabelTimerComponent::onRemovedFromScene() {
    getOwner()->getUpdateSignal().disconnect<&LabelTimerComponent::update>(this);
}

void LabelTimerComponent::setDuration(float seconds) {
    mDuration = seconds;
    // Restarts the countdown but leaves the label alone until the next update.
    resetTimer();
}

void LabelTimerComponent::update(float seconds) {
    mRemaining -= seconds;
    // Once time has run out the label keeps its last text.
    if (mRemaining > 0) showRemaining();
}

void LabelTimerComponent::showRemaining() {
    auto* const labelComp = getOwner()->getComponent<LabelComponent>();
    ENGINE_ASSERT(labelComp, "LabelTimerComponent must also have a LabelComponent Defined.");
    labelComp->setCount(formatTimestamp(mRemaining));
}

std::string LabelTimerComponent::formatTimestamp(float seconds) const {
    // Fractions are cut off, so 0.4 shows as 0. Without the upper limit, 4000 seconds would show
    // as 06:40, the hour being lost.
    const auto time = static_cast<std::time_t>(std::clamp(seconds, 0.0f, LONGEST_TIME_SHOWN));
    std::tm parts{};
    gmtime_r(&time, &parts);
    std::array<char, MAX_TEXT_LENGTH> text{};
    // strftime returns 0 when the result does not fit, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), mTimerFormat.c_str(), &parts)};
}

}  // namespace engine
