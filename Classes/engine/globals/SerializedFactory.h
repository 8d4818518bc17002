#pragma once

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

class Serialized;

/// Builds the one record that a content file holds as `{"TypeName": {members}}`.
class SerializedFactory : public BaseGlobal {
public:
    std::unique_ptr<Serialized> createSerializedObject(const std::string& fileName);
};

}  // namespace engine
