#pragma once

#include "engine/componentsCore/SceneObject.h"
#include "engine/scenesCore/ISceneStateParameters.h"
#include "engine/utilities/WeakPtr.h"

namespace game {

/// Tells a gate's dialog which gate it is about.
class ZoneGateDialogParameters : public engine::ISceneStateParameters {
public:
    engine::SceneObject* getZoneGateNodeObject() const { return mZoneGate; }

protected:
    void registerSerializedMembers() override;

private:
    engine::WeakPtr<engine::SceneObject> mZoneGate;
};

}  // namespace game
