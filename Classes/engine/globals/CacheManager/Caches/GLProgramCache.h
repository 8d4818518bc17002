#pragma once

#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"

namespace stage {
class ShaderProgram;
}

namespace engine {

/// The director's shader programs, each from the files name + ".vert" and name + ".frag".
class GLProgramCache : public BaseCache<stage::ShaderProgram*> {
public:
    /// Null when the program cannot be built.
    stage::ShaderProgram* get(const std::string& name) override;
    /// Not supported, and fatal.
    bool remove(std::string name) override;
    bool contains(const std::string& name) const override;
    void clear() override;
    void clearUnusedItems() override;

protected:
    stage::ShaderProgram* createCachedObject(const std::string& name) override;
};

}  // namespace engine
