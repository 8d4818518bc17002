#pragma once

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/serialization/Serialized.h"
#include "engine/utilities/Logger.h"

namespace engine {

/// Builds the one record that a content file holds as `{"TypeName": {members}}`.
class SerializedFactory : public BaseGlobal {
public:
    std::unique_ptr<Serialized> createSerializedObject(const std::string& fileName);

    /// The same, as its own class. A record of another class is fatal.
    template <class Record>
    std::unique_ptr<Record> createSerializedObject(const std::string& fileName) {
        std::unique_ptr<Serialized> record = createSerializedObject(fileName);
        ENGINE_ASSERT(dynamic_cast<Record*>(record.get()), "Record is not of the expected type: " + fileName);
        return std::unique_ptr<Record>(static_cast<Record*>(record.release()));
    }
};

}  // namespace engine
