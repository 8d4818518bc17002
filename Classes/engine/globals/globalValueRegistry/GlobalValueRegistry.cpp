/*
 * Replaces keys in square brackets within a text by registered values, looked up from the nearest
 * registry to the global one. Expansion and lookup call each other through the text: a value found
 * may quote further keys, which are expanded before it is inserted.
 */
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"

#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/Logger.h"

namespace engine {
namespace {

using std::string;

constexpr char KEY_BEGIN = '[';
constexpr char KEY_END = ']';

/// Far deeper than any real text nests; only a value that leads back to its own key gets here.
constexpr int MAX_NESTING = 32;

const ValueRegistry* findRegistryWithKey(SceneObject* object, const string& key) {
    const ValueRegistry* registry = object ? object->getComponentDynamic<ValueRegistry>() : nullptr;
    return registry && registry->hasValueForKey(key) ? registry : nullptr;
}

}  // namespace

string GlobalValueRegistry::retrieveStringFromRegistryHierarchy(SceneObject* object, const string& key) const {
    const SceneState* state = object ? object->getSceneState() : nullptr;
    const ValueRegistry* registry = findRegistryWithKey(object, key);
    // The root is asked only if the object has no such key, so an object can override a value of
    // its scene.
    if (!registry && state) registry = findRegistryWithKey(state->getRoot(), key);
    if (!registry && hasValueForKey(key)) registry = this;

    if (!registry) ENGINE_ASSERT(false, "No registered value found for the function key" + key);
    return registry->retrieveValueAsString(key);
}

string GlobalValueRegistry::replaceFunctionsWithRegisteredValues(SceneObject* object, const string& text) const {
    return expand(object, text, 0);
}

string GlobalValueRegistry::expand(SceneObject* object, string text, int depth) const {
    for (std::size_t begin = text.find(KEY_BEGIN); begin != string::npos; begin = text.find(KEY_BEGIN, begin)) {
        // The first closing bracket ends the key, so "[a[b]]" asks for the key "a[b": keys cannot
        // be built from other keys.
        const std::size_t functionEndIndex = text.find(KEY_END, begin);
        ENGINE_ASSERT(functionEndIndex != string::npos,
                      string("Function began with ") + KEY_BEGIN + " but not ended with " + KEY_END);

        const string key = text.substr(begin + 1, functionEndIndex - begin - 1);
        ENGINE_ASSERT(depth < MAX_NESTING, "Registered values nest without end at the key: " + key);
        // With a = "x[b]" and b = "1", "[a]" expands "x[b]" at depth 1 and "[b]" at depth 2, and
        // becomes "x1".
        text.replace(begin, functionEndIndex - begin + 1,
                     expand(object, retrieveStringFromRegistryHierarchy(object, key), depth + 1));
    }
    return text;
}

}  // namespace engine
