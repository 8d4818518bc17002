#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// Asks for one letter from a special bag on each of several moves, which are chosen at random from a range.
class LetterBagOverrideData : public engine::Serialized {
public:
    const std::string& getBagName() const { return mBagName; }
    int getNumberOfDrops() const { return mNumberOfDrops; }
    int getMinimumRange() const { return mMinimumRange; }
    int getMaximumRange() const { return mMaximumRange; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mBagName;
    int mNumberOfDrops = 0;
    int mMinimumRange = 0;
    int mMaximumRange = 0;
};

}  // namespace game
