#include "engine/components/utility/UserStatsComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/utilities/Overload.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(UserStatsComponent);

void UserStatsComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&UserStatsComponent::mSaveBlob>("SaveBlob");
}

void UserStatsComponent::onInitialize() {
    registerMessage<overload<const std::string&>(&UserStatsComponent::eventOccurred)>(MESSAGE_EVENT_OCCURRED);
    registerMessage<overload<const std::string&, bool>(&UserStatsComponent::eventOccurred)>(MESSAGE_EVENT_OCCURRED);
    registerMessage<&UserStatsComponent::incrementStat>(MESSAGE_INCREMENT_STAT);
}

void UserStatsComponent::incrementStat(const std::string& stat, int amount) {
    globals().getUserStatsManager().incrementStat(expand(stat), amount);
    saveIfWanted();
}

void UserStatsComponent::eventOccurred(const std::string& event, bool useServerTime) {
    globals().getUserStatsManager().eventOccurred(expand(event), useServerTime);
    saveIfWanted();
}

std::string UserStatsComponent::expand(const std::string& name) const {
    return globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(getOwner(), name);
}

void UserStatsComponent::saveIfWanted() const {
    if (mSaveBlob) globals().getBlobStorageManager().saveBlob();
}

}  // namespace engine
