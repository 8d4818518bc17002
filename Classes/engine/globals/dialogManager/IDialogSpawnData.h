#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// An offer or a prompt that knows when it is due and how to show its dialog.
class IDialogSpawnData : public Serialized {
public:
    virtual bool isEligible() const = 0;
    virtual void spawnDialog() = 0;
    /// Whether the record has state that belongs in the saved game.
    virtual bool shouldRegisterSerializedObject() const = 0;
};

}  // namespace engine
