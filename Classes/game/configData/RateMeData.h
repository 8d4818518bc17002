#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// When, and how often, the player may be asked for a rating.
class RateMeData : public engine::Serialized {
public:
    /// Compared as a decimal number.
    const std::string& getMinAppVersion() const { return mMinAppVersion; }

    /// The versions that never ask.
    const std::vector<std::string>& getSpecificAppVersions() const { return mSpecificAppVersions; }

    int getMinLevelsBetweenDisplay() const { return mMinLevelsBetweenDisplay; }

    /// The first time needs a level above this.
    int getMinLevelForFirstDisplay() const { return mMinLevelForFirstDisplay; }

    /// For each version.
    int getMaxPopupDisplayCount() const { return mMaxPopupDisplayCount; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mMinAppVersion;
    std::vector<std::string> mSpecificAppVersions;
    int mMinLevelsBetweenDisplay = 0;
    int mMinLevelForFirstDisplay = 0;
    int mMaxPopupDisplayCount = 0;
};

}  // namespace game
