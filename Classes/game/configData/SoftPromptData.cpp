/*
 * Looks up the soft prompt's texts by key and its pause by the number of views, from maps that are
 * registered as read-only.
 */
#include "game/configData/SoftPromptData.h"

#include "engine/utilities/Logger.h"
#include "engine/utilities/MapUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(SoftPromptData);

void SoftPromptData::registerSerializedMembers() {
    registerReadOnlyMember<&SoftPromptData::mDescriptionMap>("DescriptionMap");
    registerReadOnlyMember<&SoftPromptData::mTitleMap>("TitleMap");
    registerReadOnlyMember<&SoftPromptData::mThrottlingMap>("ThrottlingMap");
}

std::string SoftPromptData::getDescription(const std::string& key) const {
    return engine::valueOr(mDescriptionMap, key);
}

std::string SoftPromptData::getTitle(const std::string& key, const std::string& replacement) const {
    std::string title = engine::valueOr(mTitleMap, key);
    const std::size_t open = title.find('{');
    const std::size_t close = title.find('}', open);
    // Replaces the first pair of braces and what is between them: "Help {name} now" with "Ann"
    // becomes "Help Ann now". Without an opening brace, the search for the closing one starts at
    // npos and finds nothing, so the title stays as it is.
    if (!replacement.empty() && close != std::string::npos) title.replace(open, close - open + 1, replacement);
    return title;
}

int SoftPromptData::getThrottleDuration(int views) const {
    // The keys are decimal text, so 3 views look for "3" and fall back to "Default" if there is no
    // such entry.
    auto duration = mThrottlingMap.find(std::to_string(views));
    if (duration == mThrottlingMap.end()) duration = mThrottlingMap.find("Default");
    ENGINE_ASSERT(duration != mThrottlingMap.end(), "The soft prompt's ThrottlingMap needs a Default");
    return duration->second;
}

}  // namespace game
