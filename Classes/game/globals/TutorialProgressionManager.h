/*
 * Answers tutorial questions straight from the saved record, while changes go through setters that
 * also store it.
 */
#pragma once

#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "game/globals/TutorialProgressionManagerData.h"

namespace game {

/// Remembers which tutorials are still to be shown, and which the player may skip.
class TutorialProgressionManager : public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "TutorialProgressionManagerData";

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    // Asking about an unknown tutorial answers true and adds no entry, so queries leave the record
    // empty if it was.
    bool shouldShow(const std::string& tutorial) const { return mData.get(tutorial).show; }
    void setShouldShow(const std::string& tutorial, bool show);
    bool shouldAllowSkip(const std::string& tutorial) const { return mData.get(tutorial).allowSkip; }
    void setShouldAllowSkip(const std::string& tutorial, bool allowSkip);
    bool isTutorialProgressionDataEmpty() const { return mData.isEmpty(); }

    void mergeIn(const Json::Value& blob) override;
    // Afterwards every tutorial is due again and none can be skipped. Nothing is saved here.
    void reset() override { mData.clear(); }

private:
    void initialize();

    TutorialProgressionManagerData mData;
};

}  // namespace game
