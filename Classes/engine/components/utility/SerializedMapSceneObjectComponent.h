#pragma once

#include <map>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Hands code some objects of its scene file, under names that the file chooses.
class SerializedMapSceneObjectComponent : public SceneComponent {
public:
    const std::map<std::string, SceneObject*>& getMap() const { return mMap; }

protected:
    void onRegisterSerializedMembers() override;

private:
    std::map<std::string, SceneObject*> mMap;
};

}  // namespace engine
