#pragma once

#include <string>

#include "engine/serialization/Serialized.h"
#include "engine/utilities/Logger.h"

namespace engine {

/// Whether there is a config record of this key.
bool hasConfig(const std::string& key);

/// The config record of this key, which stays valid until shutdown. A missing one is fatal.
const Serialized& configRecord(const std::string& key);

/// The same, as its own class: `config<SerializedInt>("tokenCosts/extraMovesCost").getValue()`.
template <class Record>
const Record& config(const std::string& key) {
    const auto* record = dynamic_cast<const Record*>(&configRecord(key));
    ENGINE_ASSERT(record, "Config record is not of the expected type: " + key);
    return *record;
}

}  // namespace engine
