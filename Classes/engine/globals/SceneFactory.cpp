/*
 * Builds trees of scene objects, either by taking a waiting one from a pool or by walking Json
 * documents. A build works through a file from its root down, then through the file's base, whose
 * components fill in the members that the deriving file left open. Names are looked up in a stack
 * with one entry for each file under construction, while records kept by object or by path let a
 * base reach the components and objects already made. Initialization comes after all merging. The
 * stack is shared and has no lock, so builds must not overlap on two threads.
 */
#include "engine/globals/SceneFactory.h"

#include <algorithm>
#include <stack>

#include "engine/componentsCore/EngineComponentBuilder.h"
#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/JsonCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/scenesCore/SceneRootObject.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {
namespace {

// The name by which a file can refer to its own root, and the first part of the paths in a build.
// A child with this key would trip the uniqueness check in describe().
constexpr char ROOT_KEY[] = "root";
constexpr char PATH_SEPARATOR[] = "::";

/// A member that named an object before that was built.
struct QueuedMemberAssignmentInfo {
    // Weak, because the object may be gone by the time the retry runs at the end of its file.
    WeakPtr<Serialized> object;
    std::string memberName;
    const Json::Value* value;
};

/// Names belong to one file: a base file neither sees nor clashes with those of the file that derives from it.
struct SceneFileConstructionInfo {
    std::unordered_map<std::string_view, SceneObject*> mCurrentSceneMap;  ///< Keyed by the documents' own texts.
    std::vector<QueuedMemberAssignmentInfo> mRetryQueue;
};

struct AssignedComponentInfo {
    std::string typeName;
    WeakPtr<EngineComponent> component;
    std::vector<const Json::Value*> assignedMembers;  ///< What each deriving file gave; a base only fills the gaps.
};

struct SceneObjectBuilderInfo {
    // Set by describe() as soon as it has the record; buildChild() and run() dereference it
    // without a check.
    SceneObject* object = nullptr;
    std::vector<AssignedComponentInfo> components;
};

/// The files being built, innermost on top. Empty between builds.
std::stack<SceneFileConstructionInfo> mCurrentSceneStack;

std::shared_ptr<const Json::Value> loadDocument(const std::string& sceneName) {
    return globals().getCacheManager().getCache<JsonCache>().get(sceneName);
}

const Json::Value* findMember(const Json::Value& description, std::string_view key) {
    return description.find(key.data(), key.data() + key.size());
}

bool inheritsByPath(const Json::Value& description) {
    const Json::Value* const flag = findMember(description, "enableChildInheritance");
    return flag && readValue<bool>(*flag);
}

bool hasBase(const Json::Value& description) {
    const Json::Value* const base = findMember(description, "base");
    return base && base->isString();
}

/// The member's key as the document holds it, so that it lasts as long as the document.
std::string_view keyOf(const Json::Value::const_iterator& member) {
    const char* end = nullptr;
    const char* const begin = member.memberName(&end);
    return {begin, static_cast<std::size_t>(end - begin)};
}

/// A key such as "Star1::left" keeps objects of one name apart within a file.
std::string childNameOf(std::string_view key) {
    const std::size_t separator = key.rfind(PATH_SEPARATOR);
    return std::string(separator == std::string::npos || separator == 0 ? key : key.substr(0, separator - 1));
}

/// A deriving file is built before its base, so a property that still has its default counts as not given.
void applyNodeProperties(SceneObject& object, const Json::Value& description) {
    if (const auto* value = findMember(description, "position"); value && object.getPosition() == stage::Vec2()) {
        object.setPosition(readValue<stage::Vec2>(*value));
    }
    if (const auto* value = findMember(description, "scale"); value && object.getScaleX() == 1.0f) {
        const auto scale = readValue<stage::Vec2>(*value);
        object.setScale(scale.x, scale.y);
    }
    // A rotation of 30 from the deriving file makes a base's 45 be ignored. An explicit 0 cannot
    // be told from none, so there the 45 is taken.
    if (const auto* value = findMember(description, "rotation"); value && object.getRotation() == 0.0f) {
        object.setRotation(readValue<float>(*value));
    }
    if (const auto* value = findMember(description, "zorder"); value && object.getZOrder() == 0) {
        // States lie in the order they were pushed, whatever their files say.
        const int zOrder = readValue<int>(*value);
        if (object.getSceneRoot() != &object) object.setZOrder(zOrder);
    }
    if (const auto* value = findMember(description, "visible")) object.setVisible(readValue<bool>(*value));
}

void nameAfterFile(SceneObject& root, const std::string& sceneName) {
    root.setFileName(sceneName);
    root.setName(sceneName);
}

}  // namespace

/// One top-level build: a file and all the base files that it draws on.
class SceneFactory::Build : public virtual Liveness {
public:
    void run(SceneObject& root, const Json::Value& description) {
        buildFile(root, description, ROOT_KEY);
        // Among the plain objects a parent comes before its children. The recorded ones follow in
        // the order of their paths, where a parent's path, being a prefix, also sorts first.
        for (SceneObject* const object : mPlainObjects) object->initialize();
        for (const auto& [path, info] : mObjectsByPath) info.object->initialize();
    }

private:
    void buildFile(SceneObject& object, const Json::Value& description, const std::string& path) {
        // Most objects of a file hang from its root, so the names seldom outgrow this.
        const Json::Value* const children = findMember(description, "children");
        mCurrentSceneStack.emplace().mCurrentSceneMap.reserve(
            1 + (children && children->isObject() ? children->size() : 0));
        // The root goes by "root" within its own file, whatever its place in the whole build: the
        // base file of a child may have the path "root::Panel".
        describe(object, description, ROOT_KEY, path);
        // By now the file's objects all have their names. The retry must come before the pop,
        // since lookups read the top entry, and it passes no failure delegate, so nothing is
        // queued into the vector being walked.
        for (const QueuedMemberAssignmentInfo& queued : mCurrentSceneStack.top().mRetryQueue) {
            if (queued.object) queued.object->assignSerializedMember(queued.memberName, *queued.value);
        }
        mCurrentSceneStack.pop();
        // The base comes last, so that what the deriving file gave is already on record. If A is
        // based on B and B on C, they are built in the order A, B, C.
        mergeBase(object, description, path);
    }

    void mergeBase(SceneObject& object, const Json::Value& description, const std::string& path) {
        const Json::Value* const base = findMember(description, "base");
        if (!base || !base->isString()) return;

        const std::string baseName = base->asString();
        const logging::ContentScope scope(baseName);
        // The build holds on to the document because names, component records and queued values
        // point into it. The reference is to the document and not to the vector's slot, so bases
        // further down may grow the vector.
        buildFile(object, *mBaseDocuments.emplace_back(loadDocument(baseName)), path);
    }

    // Adds one description to an object that may already carry those of other files. The object
    // gets its name before its components are built, so they can find it and the objects described
    // earlier; a member that names a later one waits in the retry queue.
    void describe(SceneObject& object, const Json::Value& description, std::string_view name, const std::string& path) {
        ENGINE_ASSERT(description.isObject() || description.isNull(),
                      std::string(name) + " must be described by a Json object");
        SceneObjectBuilderInfo* const info =
            inheritsByPath(description) ? &mObjectsByPath[path] : plainInfoOf(object, description);
        if (info) info->object = &object;

        ENGINE_ASSERT(mCurrentSceneStack.top().mCurrentSceneMap.count(name) == 0,
                      std::string(name) + " must be a unique name within the scene file");
        mCurrentSceneStack.top().mCurrentSceneMap.emplace(name, &object);

        applyNodeProperties(object, description);
        // Reading a missing member of a const value, or any member of a null one, gives a null
        // value, which the isObject() test skips.
        if (const Json::Value& components = description["components"]; components.isObject()) {
            for (auto it = components.begin(); it != components.end(); ++it) {
                buildComponent(object, info, it.name(), *it);
            }
        }
        if (const Json::Value& children = description["children"]; children.isObject()) {
            for (auto it = children.begin(); it != children.end(); ++it) {
                if (it->isObject()) buildChild(object, path, keyOf(it), *it);
            }
        }
    }

    /// Without a record, the component is simply added: no other file will describe the object.
    void buildComponent(SceneObject& object, SceneObjectBuilderInfo* info, const std::string& typeName,
                        const Json::Value& members) {
        const SerializedComponentBuilder builder(typeName, members, mOnAssignmentFailed.get());
        if (!info) {
            object.addComponent(builder);
            return;
        }
        const auto known = std::ranges::find(info->components, typeName, &AssignedComponentInfo::typeName);
        if (known != info->components.end()) {
            fillGaps(*known, members);
            return;
        }
        info->components.push_back({typeName, object.addComponent(builder), {&members}});
    }

    // With {"speed": 5} from the deriving file and {"speed": 2, "delay": 1} from its base, speed
    // stays 5 and delay becomes 1. A base further down is checked against both lists and can
    // change neither.
    void fillGaps(AssignedComponentInfo& known, const Json::Value& members) {
        ENGINE_ASSERT(members.isObject(), "Invalid JSON - serialized members must be an object");
        if (!known.component) return;
        for (auto it = members.begin(); it != members.end(); ++it) {
            const std::string name = it.name();
            const auto gives = [&](const Json::Value* earlier) { return earlier->isMember(name); };
            if (std::ranges::none_of(known.assignedMembers, gives)) {
                known.component->assignSerializedMember(name, *it, mOnAssignmentFailed.get());
            }
        }
        // This must follow the loop: if listed earlier, these members would count as already given
        // and none would be assigned.
        known.assignedMembers.push_back(&members);
    }

    void buildChild(SceneObject& parent, const std::string& parentPath, std::string_view key,
                    const Json::Value& description) {
        const std::string name = childNameOf(key);
        const std::string path = parentPath + PATH_SEPARATOR + name;
        // Both descriptions need the flag: the earlier one put the object on record under its
        // path, and this one asks for it. If a file and its base each have a flagged child
        // "Panel", the base's is merged into the one at "root::Panel".
        const bool isMerged = inheritsByPath(description) && mObjectsByPath.contains(path);

        SceneObject& child = isMerged ? *mObjectsByPath[path].object : *SceneObject::create();
        describe(child, description, key, path);
        mergeBase(child, description, path);
        // A merged child already has its parent and its name. A new one is attached only once its
        // own children and base are done.
        if (!isMerged) {
            parent.addChild(&child);
            child.setName(name);
        }
    }

    /// A record of the components given so far, for an object that a base file will describe again; else null.
    SceneObjectBuilderInfo* plainInfoOf(SceneObject& object, const Json::Value& description) {
        if (!mPlainInfoByObject.empty()) {
            // A base is describing the object again. Returning the same record keeps its
            // components from being added twice, and leaving here keeps the object from being
            // listed twice for initialize().
            if (const auto known = mPlainInfoByObject.find(&object); known != mPlainInfoByObject.end()) {
                return &known->second;
            }
        }
        // Only a base goes back over an object, so this is the object's first plain description.
        mPlainObjects.push_back(&object);
        return hasBase(description) ? &mPlainInfoByObject[&object] : nullptr;
    }

    void onAssignmentFailed(Serialized* object, const std::string& memberName, const Json::Value& value) {
        mCurrentSceneStack.top().mRetryQueue.push_back({object, memberName, &value});
    }

    std::vector<SceneObject*> mPlainObjects;  ///< In order of creation.
    std::unordered_map<const SceneObject*, SceneObjectBuilderInfo> mPlainInfoByObject;
    std::map<std::string, SceneObjectBuilderInfo> mObjectsByPath;  ///< Those that a base's objects may merge into.
    std::vector<std::shared_ptr<const Json::Value>> mBaseDocuments;
    std::unique_ptr<Serialized::FailureDelegate> mOnAssignmentFailed =
        Serialized::FailureDelegate::create<&Build::onAssignmentFailed>(this);
};

SceneObject* SceneFactory::createSceneObject(const std::string& sceneName) {
    // A pooled object is handed out as it is: no file is read, and nothing here describes,
    // initializes or names it. An empty pool falls through to a build.
    if (auto* const pool = globals().getPoolManager().findPool<SceneObjectPool>(sceneName); pool && !pool->isEmpty()) {
        return pool->fetch();
    }
    const logging::ContentScope scope(sceneName);
    // The temporary pointer keeps the document loaded until this statement ends, which covers the
    // whole build. The file's name is set afterwards, so initialize() runs before the root has it.
    SceneObject* const object = createSceneObjectFromJson(*loadDocument(sceneName));
    nameAfterFile(*object, sceneName);
    return object;
}

SceneObject* SceneFactory::createSceneObjectFromJson(const Json::Value& description) {
    SceneObject* const object = SceneObject::create();
    // Each tree gets a Build of its own, as the records of objects and paths hold for one tree
    // only.
    Build().run(*object, description);
    return object;
}

std::shared_ptr<SceneState> SceneFactory::createSceneState(const std::string& sceneName) {
    if (auto* const pool = globals().getPoolManager().findPool<SceneStatePool>(sceneName); pool && !pool->isEmpty()) {
        return pool->fetch();
    }
    const logging::ContentScope scope(sceneName);
    std::shared_ptr<SceneState> state = createSceneStateFromJson(*loadDocument(sceneName));
    nameAfterFile(*state->getRoot(), sceneName);
    return state;
}

std::shared_ptr<SceneState> SceneFactory::createSceneStateFromJson(const Json::Value& description) {
    auto state = std::make_shared<SceneState>();
    Build().run(*state->getRoot(), description);
    return state;
}

std::string SceneFactory::getFullFilePath(const std::string& sceneName) {
    return FILE_PATH + sceneName + FILE_EXTENSION;
}

SceneObject* SceneFactory::getSceneObjectInCurrentlyBuildingSceneByName(const std::string& key) {
    if (mCurrentSceneStack.empty()) return nullptr;
    const auto& objects = mCurrentSceneStack.top().mCurrentSceneMap;
    // The whole key must match, separator included. An object that the file describes later is not
    // in the map yet, so the caller gets null.
    const auto found = objects.find(std::string_view(key));
    return found == objects.end() ? nullptr : found->second;
}

}  // namespace engine
