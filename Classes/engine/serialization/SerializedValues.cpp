/*
 * Registers the simple record types and ties the single field of each to its key in the data. The
 * keys are part of the file format: a field can be renamed freely, but a changed key no longer
 * matches existing files.
 */
#include "engine/serialization/SerializedValues.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SerializedBool);
REGISTER_SERIALIZED_TYPE(SerializedInt);
REGISTER_SERIALIZED_TYPE(SerializedString);
REGISTER_SERIALIZED_TYPE(SerializedVectorString);
REGISTER_SERIALIZED_TYPE(SerializedMapBool);
REGISTER_SERIALIZED_TYPE(SerializedMapString);
REGISTER_SERIALIZED_TYPE(SerializedMapSceneObject);
REGISTER_SERIALIZED_TYPE(SerializedMessageTriggers);

void SerializedBool::registerSerializedMembers() { registerMember<&SerializedBool::mValue>("Value"); }

void SerializedInt::registerSerializedMembers() { registerMember<&SerializedInt::mValue>("Value"); }

void SerializedString::registerSerializedMembers() { registerMember<&SerializedString::mValue>("Value"); }

void SerializedVectorString::registerSerializedMembers() {
    registerMember<&SerializedVectorString::mStrings>("Strings");
}

void SerializedMapBool::registerSerializedMembers() { registerMember<&SerializedMapBool::mMap>("Map"); }

void SerializedMapString::registerSerializedMembers() { registerMember<&SerializedMapString::mMap>("Map"); }

// The values are pointers to scene objects, whose writer is fatal. Passing this map to writeValue
// therefore works only while it is empty, when it gives {}.
void SerializedMapSceneObject::registerSerializedMembers() { registerMember<&SerializedMapSceneObject::mMap>("Map"); }

void SerializedMessageTriggers::registerSerializedMembers() {
    registerMember<&SerializedMessageTriggers::mTriggers>("Triggers");
}

}  // namespace engine
