#pragma once

#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/globalValueRegistry/ValueRegistry.h"

namespace engine {

class SceneObject;

/// The values that any text may quote, and the substitution of "[key]" in texts.
class GlobalValueRegistry : public BaseGlobal, public ValueRegistry {
public:
    /// Asks the object's own registry, then that of its state's root, then this one. `object` may be null.
    std::string retrieveStringFromRegistryHierarchy(SceneObject* object, const std::string& key) const;

    /// Replaces every "[key]" with its value, which may hold keys in turn.
    std::string replaceFunctionsWithRegisteredValues(SceneObject* object, const std::string& text) const;

private:
    std::string expand(SceneObject* object, std::string text, int depth) const;
};

}  // namespace engine
