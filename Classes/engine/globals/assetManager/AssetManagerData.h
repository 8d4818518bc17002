#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// What the saved game remembers about downloaded content.
class AssetManagerData : public Serialized {
public:
    bool hasDismissedContentUpdatePrompt = false;
    bool shouldPatchOnNextInitialization = false;

protected:
    void registerSerializedMembers() override;
};

}  // namespace engine
