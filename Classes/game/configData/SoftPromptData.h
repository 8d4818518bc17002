#pragma once

#include <map>
#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// The texts of the dialog that asks for leave to send notifications, and the pauses between its views.
class SoftPromptData : public engine::Serialized {
public:
    /// Both are empty for an unknown key. A `replacement` that is not empty takes the place of the title's "{...}".
    std::string getDescription(const std::string& key) const;
    std::string getTitle(const std::string& key, const std::string& replacement) const;
    /// The seconds to wait after so many views.
    int getThrottleDuration(int views) const;

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, std::string> mDescriptionMap;
    std::map<std::string, std::string> mTitleMap;
    std::map<std::string, int> mThrottlingMap;
};

}  // namespace game
