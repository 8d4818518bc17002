#pragma once

#include <map>
#include <string>
#include <string_view>

#include "stage/core/RefCounted.h"
#include "stage/graphics/Texture.h"

namespace stage {

/// Where every program finds the members of a `Vertex`.
enum VertexAttribute : unsigned { POSITION_ATTRIBUTE, TEXTURE_COORDINATE_ATTRIBUTE, COLOR_ATTRIBUTE };

/// A linked GLSL ES program. docs/file-formats.md lists the inputs that the renderer gives it.
class ShaderProgram : public RefCounted {
public:
    /// From `name` + ".vert" and ".frag". Null, with a log line, when a file is missing or does not
    /// compile, or when there is no window.
    static Ref<ShaderProgram> load(const std::string& name);
    static Ref<ShaderProgram> compile(const std::string& name, std::string_view vertexSource,
                                      std::string_view fragmentSource);

    /// Takes over a linked program.
    explicit ShaderProgram(unsigned handle) : mHandle(handle) {}
    ~ShaderProgram() override;

    bool hasUniform(const std::string& name) const { return findUniform(name) >= 0; }

    /// For the renderer: the uniform's location, or -1.
    int findUniform(const std::string& name) const;
    void use() const;

private:
    unsigned mHandle;
    mutable std::map<std::string, int> mLocations;
};

/// A program with one sprite's values for its uniforms. Names that the program lacks are ignored.
class ShaderState : public RefCounted {
public:
    explicit ShaderState(ShaderProgram* program) : mProgram(program) {}

    ShaderProgram* getProgram() const { return mProgram; }

    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, Texture* texture);

    /// For the renderer: makes the program current with these values.
    void apply() const;

private:
    Ref<ShaderProgram> mProgram;
    std::map<int, float> mFloats;  ///< By location.
    std::map<int, Ref<Texture>> mTextures;
};

}  // namespace stage
