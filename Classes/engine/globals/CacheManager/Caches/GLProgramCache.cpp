/*
 * Loads shader programs on demand and keeps them in the director's cache, leaving the inherited
 * `mEntries` unused. Single programs cannot be removed; `clear` drops them all together.
 */
#include "engine/globals/CacheManager/Caches/GLProgramCache.h"

#include "stage/graphics/NamedCache.h"
#include "stage/graphics/Shader.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

stage::NamedCache<stage::ShaderProgram>& programs() { return stage::Director::getInstance().getProgramCache(); }

}  // namespace

stage::ShaderProgram* GLProgramCache::get(const std::string& name) {
    if (!contains(name)) programs().add(name, createCachedObject(name));
    // Looks the program up again, so the caller gets what the director's cache holds under the
    // name.
    return programs().find(name);
}

stage::ShaderProgram* GLProgramCache::createCachedObject(const std::string& name) {
    const auto program = stage::ShaderProgram::load(name);
    // `load` gives null for a program that cannot be built, hence the check.
    if (program) program->keepUntilFrameEnd();
    return program;
}

bool GLProgramCache::remove(std::string) {
    ENGINE_ASSERT(false, "GLProgramCache::remove is not supported");
    return false;
}

bool GLProgramCache::contains(const std::string& name) const { return programs().find(name) != nullptr; }

void GLProgramCache::clear() { programs().clear(); }

void GLProgramCache::clearUnusedItems() { LOG(Trace) << "GLProgramCache::clearUnusedItems is not supported"; }

}  // namespace engine
