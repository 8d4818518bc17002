/*
 * Holds one device's prompt history as plain values, which SoftPromptManager updates and then
 * reads to decide whether another prompt is due.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/Serialized.h"

namespace game {

/// What one device has seen of the soft prompt.
class SoftPromptBlobData : public engine::Serialized {
public:
    bool hasAcceptedSoftPrompt() const { return mHasAcceptedSoftPrompt; }
    std::uint32_t getLastViewedTimestamp() const { return mLastViewedTimestamp; }
    int getNumberOfViews() const { return mNumberOfViews; }

    void setHasAcceptedSoftPrompt(bool accepted) { mHasAcceptedSoftPrompt = accepted; }
    void setLastViewedTimestamp(std::uint32_t seconds) { mLastViewedTimestamp = seconds; }
    void incrementNumberOfViews() { ++mNumberOfViews; }
    // Assigns a fresh object, so each field returns to its initializer below, and a field added
    // later is covered too.
    void resetData() { *this = SoftPromptBlobData(); }

protected:
    void registerSerializedMembers() override;

private:
    bool mHasAcceptedSoftPrompt = false;
    std::uint32_t mLastViewedTimestamp = 0;
    int mNumberOfViews = 0;
};

}  // namespace game
