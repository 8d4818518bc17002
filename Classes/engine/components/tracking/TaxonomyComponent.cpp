/*
 * Turns a TrackCount message into an analytics counter: the text is split at "/", the named values
 * quoted in each part are filled in, and the parts are passed on with the priority. Both forms of
 * the message reach the same handler, the one without a priority passing 0.
 */
#include "engine/components/tracking/TaxonomyComponent.h"

#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TaxonomyUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TaxonomyComponent);

void TaxonomyComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TaxonomyComponent::mValueRegistrySceneObjects>("ValueRegistrySceneObjects");
}

void TaxonomyComponent::onInitialize() {
    registerMessage<&TaxonomyComponent::onPlainTrackCountMessage>(TRACK_COUNT_MESSAGE);
    registerMessage<&TaxonomyComponent::onTrackCountMessage>(TRACK_COUNT_MESSAGE);
}

void TaxonomyComponent::onTrackCountMessage(const std::string& taxonomy, int priority) {
    if (Globals::isDestructing()) {
        LOG(FailedAction) << "Attempting to track taxonomy while the application is in the process of being destructed";
        return;
    }
    if (!isEnabled()) return;

    // Split first: a value, such as a level's name, may itself hold a "/".
    std::vector<std::string> parts = StringUtilities::split(taxonomy, "/");
    SceneObject* const context = findValueContext();
    for (std::string& part : parts)
        part = globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(context, part);
    TaxonomyUtilities::trackCounterFromStrings(parts, priority);
}

SceneObject* TaxonomyComponent::findValueContext() {
    for (SceneObject* object : mValueRegistrySceneObjects) {
        // The first match in list order wins. A pointer that has become empty, or an object
        // without a registry, is passed over; if no entry is left, the owner serves, whether or
        // not it has a registry itself.
        if (object && object->getComponent<ValueRegistryComponent>()) return object;
    }
    return getOwner();
}

}  // namespace engine
