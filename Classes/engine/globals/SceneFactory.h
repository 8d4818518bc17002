#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

class SceneObject;
class SceneState;

/// Turns scene files into trees of scene objects. docs/content.md describes the files.
///
/// Every object of a tree is initialized once the whole tree stands.
class SceneFactory : public BaseGlobal {
public:
    static constexpr char FILE_PATH[] = "data/content/";
    static constexpr char FILE_EXTENSION[] = ".json";

    /// A pooled object if one is waiting, else a new one. It goes at the end of the frame unless somebody takes it.
    SceneObject* createSceneObject(const std::string& sceneName);
    SceneObject* createSceneObjectFromJson(const Json::Value& description);

    /// A pooled state if one is waiting, else a new one.
    std::shared_ptr<SceneState> createSceneState(const std::string& sceneName);
    std::shared_ptr<SceneState> createSceneStateFromJson(const Json::Value& description);

    static std::string getFullFilePath(const std::string& sceneName);

    /// The object of this key in the innermost file being built, or null.
    static SceneObject* getSceneObjectInCurrentlyBuildingSceneByName(const std::string& key);

private:
    class Build;
};

}  // namespace engine
