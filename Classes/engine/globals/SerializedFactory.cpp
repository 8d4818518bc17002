/*
 * Reads a content file through the Json cache and makes a record from its single member, whose key
 * selects the class and whose value supplies the members.
 */
#include "engine/globals/SerializedFactory.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/JsonCache.h"
#include "engine/globals/Globals.h"
#include "engine/serialization/Serialized.h"

namespace engine {

std::unique_ptr<Serialized> SerializedFactory::createSerializedObject(const std::string& fileName) {
    LOG(Trace) << "createSerializedObject " << fileName;
    const logging::ContentScope scope(fileName);
    const auto json = globals().getCacheManager().getCache<JsonCache>().get(fileName);
    ENGINE_ASSERT(json->isObject(), "Serialized Json root must be an object: " + fileName);
    // An empty object would leave begin() with nothing to point at, and of several members all but
    // one would be dropped unnoticed.
    ENGINE_ASSERT(json->size() == 1, "Serialized Json root must have the type name as it's only member: " + fileName);

    const auto serializedJsonIterator = json->begin();
    ENGINE_ASSERT((*serializedJsonIterator).isObject(), "Serialized Json members must be an object: " + fileName);
    return Serialized::create(serializedJsonIterator.name(), *serializedJsonIterator);
}

}  // namespace engine
