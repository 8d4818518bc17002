/*
 * Loads the selector's settings by name, then turns the request's string identifier into the type
 * held in the request arguments.
 */
#include "engine/components/ui/mfs/MFSStateParameters.h"

#include "game/requests/RequestInboxUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(MFSStateParameters);

void MFSStateParameters::registerSerializedMembers() {
    registerMember<&MFSStateParameters::mRequestID>("RequestID");
    registerMember<&MFSStateParameters::mHeaderPath>("HeaderPath");
    registerMember<&MFSStateParameters::mAppFriendsPercentage>("AppFriendsPercentage");
    registerMember<&MFSStateParameters::mSurfacedEventName>("SurfacedEventName");
}

void MFSStateParameters::onSerializedMembersAssigned() {
    // This must follow the assignment of `mRequestID`. A later `setRequestArgs` replaces the
    // arguments whole, this type included.
    mRequestArgs.type = game::RequestInboxUtilities::getRequestTypeForStringIdentifier(mRequestID);
}

}  // namespace engine
