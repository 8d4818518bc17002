/*
 * Times the owner's stay in the scene and reports it to the session stats manager, in separate
 * stretches if sessions end and start meanwhile. The optional start time tells whether the timer
 * runs, so a second start or stop in a row does nothing.
 */
#include "engine/components/tracking/SessionTimerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SessionTimerComponent);

void SessionTimerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SessionTimerComponent::mKingdom>("Kingdom");
    registerMember<&SessionTimerComponent::mClass>("Class");
}

void SessionTimerComponent::onAddedToScene() {
    startTimer();
    SessionStatsManager& session = globals().getSessionStatsManager();
    session.getSessionStartSignal().connect<&SessionTimerComponent::startTimer>(this);
    session.getSessionEndSignal().connect<&SessionTimerComponent::stopTimer>(this);
}

void SessionTimerComponent::onRemovedFromScene() {
    // During shutdown the globals are left alone, and the stretch still running goes unreported.
    if (Globals::isDestructing()) return;
    stopTimer();
    SessionStatsManager& session = globals().getSessionStatsManager();
    session.getSessionStartSignal().disconnect<&SessionTimerComponent::startTimer>(this);
    session.getSessionEndSignal().disconnect<&SessionTimerComponent::stopTimer>(this);
}

void SessionTimerComponent::startTimer() {
    // A session start while the timer runs keeps the earlier start time, so no time is lost.
    if (!mStartTime) mStartTime = TimeUtilities::getCurrentTime();
}

void SessionTimerComponent::stopTimer() {
    if (!mStartTime) return;
    const std::int64_t elapsed = TimeUtilities::getCurrentTime() - *mStartTime;
    mStartTime.reset();
    globals().getSessionStatsManager().trackTime(mKingdom, mClass, static_cast<float>(elapsed));
}

}  // namespace engine
