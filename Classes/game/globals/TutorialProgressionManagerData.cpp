/*
 * Stores the progress per tutorial, reads it without side effects and combines two copies.
 */
#include "game/globals/TutorialProgressionManagerData.h"

#include "engine/utilities/MapUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TutorialProgressionData);

void TutorialProgressionData::registerSerializedMembers() {
    registerMember<&TutorialProgressionData::show>("Show");
    registerMember<&TutorialProgressionData::allowSkip>("AllowSkip");
}

REGISTER_SERIALIZED_TYPE(TutorialProgressionManagerData);

void TutorialProgressionManagerData::registerSerializedMembers() {
    registerMember<&TutorialProgressionManagerData::mTutorialProgressionData>("TutorialProgressionData");
}

const TutorialProgressionData& TutorialProgressionManagerData::get(const std::string& tutorial) const {
    // One shared default lets a reference be returned for a missing tutorial without inserting it,
    // which keeps `isEmpty` truthful.
    static const TutorialProgressionData unseen;
    const TutorialProgressionData* const progress = engine::findOwned(mTutorialProgressionData, tutorial);
    return progress ? *progress : unseen;
}

TutorialProgressionData& TutorialProgressionManagerData::getOrAdd(const std::string& tutorial) {
    return engine::getOrCreate(mTutorialProgressionData, tutorial);
}

void TutorialProgressionManagerData::mergeIn(const TutorialProgressionManagerData& other) {
    for (const auto& [tutorial, theirs] : other.mTutorialProgressionData) {
        TutorialProgressionData& ours = getOrAdd(tutorial);
        // The two flags merge in opposite directions. Ours with show true and skip false, joined
        // with theirs at false and true, ends as show false and skip true.
        ours.show = ours.show && theirs->show;
        ours.allowSkip = ours.allowSkip || theirs->allowSkip;
    }
}

}  // namespace game
