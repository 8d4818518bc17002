#pragma once

#include <limits>
#include <string>

#include "engine/messages/MessageReceiver.h"
#include "engine/messages/SignalDispatcher.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// One way to win or lose a level. It hears the level's messages through the game mode that owns it, and announces
/// when it is met; the mode decides when the level ends.
class BaseLevelEndCondition : public engine::MessageReceiver, public engine::Serialized {
public:
    enum class LevelEndType { Win = 0, Lose = 1 };
    using ConditionSignal = engine::SignalDispatcher<BaseLevelEndCondition*>;

    static constexpr int LAST_PRIORITY = std::numeric_limits<int>::max();

    /// Data that names no type gets a lose condition.
    explicit BaseLevelEndCondition(LevelEndType type = LevelEndType::Lose, int priority = LAST_PRIORITY)
        : mType(type), mPriority(priority) {}

    /// These two are shared by all conditions. One may announce itself more than once.
    static const ConditionSignal& getLevelWonSignal() { return mLevelWonSignal; }
    static const ConditionSignal& getLevelLostSignal() { return mLevelLostSignal; }

    LevelEndType getType() const { return mType; }
    /// Takes "WIN_CONDITION" or "LOSE_CONDITION", and ignores anything else.
    void setEndType(const std::string& type);
    /// Of several met lose conditions, the lowest value chooses the dialog.
    int getPriority() const { return mPriority; }

    virtual std::string getHudString() const { return {}; }
    /// How far the objective has come, and how much of it is left. A kind without an objective changes neither.
    virtual void getObjectiveStats(float& /*ratio*/, int& /*remaining*/) const {}
    virtual std::string getEndConditionNameForStats() const { return {}; }
    /// The file of the offer to play on; empty when there is none.
    virtual std::string getDialogDataPath() const { return {}; }

    virtual bool isConditionMet() const;
    virtual void checkConditionMet();

    const engine::SignalDispatcher<>& getProgressTowardsConditionChangedSignal() const { return mProgressSignal; }
    /// Carries the HUD's text after every check, met or not.
    const engine::SignalDispatcher<std::string>& getConditionCheckedSignal() const { return mConditionCheckedSignal; }

protected:
    void registerSerializedMembers() override;
    virtual void onConditionMet();

    /// For the kinds that count towards a number.
    void onProgress();
    static std::string formatProgress(int done, int wanted);
    /// Nothing to do counts as all done.
    static float ratioOf(int done, int wanted);

private:
    static ConditionSignal mLevelWonSignal;
    static ConditionSignal mLevelLostSignal;

    LevelEndType mType;
    int mPriority;
    engine::SignalDispatcher<> mProgressSignal;
    engine::SignalDispatcher<std::string> mConditionCheckedSignal;
};

}  // namespace game
