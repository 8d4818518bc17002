#pragma once

#include <memory>
#include <vector>

#include "engine/serialization/Serialized.h"
#include "engine/utilities/conditionals/BaseConditional.h"

namespace engine {

/// A conditional that data can name.
class BaseSerializedConditional : public BaseConditional, public Serialized {
protected:
    void registerSerializedMembers() override;

private:
    void readInverseResult(bool inverse) { setShouldInverseResult(inverse); }
};

using Conditions = std::vector<std::shared_ptr<BaseSerializedConditional>>;

/// Asks in order, and no further than the first that is not met. True for none.
bool areAllConditionsMet(const Conditions& conditions);

}  // namespace engine
