#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// How far the player is with one tutorial.
class TutorialProgressionData : public engine::Serialized {
public:
    bool show = true;
    bool allowSkip = false;

protected:
    void registerSerializedMembers() override;
};

/// The saved record of the `TutorialProgressionManager`.
class TutorialProgressionManagerData : public engine::Serialized {
public:
    /// A tutorial without an entry has the defaults.
    const TutorialProgressionData& get(const std::string& tutorial) const;
    TutorialProgressionData& getOrAdd(const std::string& tutorial);
    bool isEmpty() const { return mTutorialProgressionData.empty(); }

    void clear() { mTutorialProgressionData.clear(); }
    /// A tutorial that was seen, or became skippable, in either copy stays so.
    void mergeIn(const TutorialProgressionManagerData& other);

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, std::unique_ptr<TutorialProgressionData>> mTutorialProgressionData;
};

}  // namespace game
