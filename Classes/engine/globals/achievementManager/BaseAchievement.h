#pragma once

#include <string>

#include "engine/messages/SignalDispatcher.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// A value on its way to a target. Subclasses watch the game and set the value.
class BaseAchievement : public Serialized {
public:
    virtual int getValue() const { return mValue; }
    virtual int getTargetValue() const { return mTargetValue; }
    /// The id under which this platform's service knows the achievement.
    virtual std::string getID() const { return mGooglePlayID; }
    /// A fraction, at most 1.
    virtual float getPercentComplete() const;
    /// The steps in which progress is reported: 0.25 reports each quarter, and 1 only completion.
    virtual float getReportInterval() const { return mReportInterval; }

    /// Only a rise counts as progress.
    virtual void setValue(int value);
    const SignalDispatcher<BaseAchievement*>& getProgressMadeSignal() const { return mProgressMadeSignal; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mGameCenterID;
    std::string mGooglePlayID;
    float mReportInterval = 1.0f;
    int mTargetValue = 1;
    int mValue = 0;
    SignalDispatcher<BaseAchievement*> mProgressMadeSignal;
};

}  // namespace engine
