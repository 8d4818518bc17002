/*
 * Builds GL programs from GLSL source and applies stored uniform values to them. Loading reads the
 * two source files and hands them to compiling, which attaches both stages, fixes the attribute
 * slots and links; a failure on the way is logged and ends in null. A state turns names into
 * locations when a value is set, so applying it only has to make the program current and walk two
 * maps.
 */
#include "stage/graphics/Shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "stage/core/Log.h"
#include "stage/files/Files.h"

namespace stage {
namespace {

constexpr GLsizei LONGEST_COMPLAINT = 512;

/// Unit 0 carries the picture being drawn.
constexpr int FIRST_UNIFORM_TEXTURE_UNIT = 1;

void logComplaint(const std::string& name, GLuint object, decltype(&glGetShaderInfoLog) getInfoLog) {
    // Starts as zeros, so the message is an empty string if GL writes no log. Newlines become
    // spaces to keep it on one log line.
    std::array<char, LONGEST_COMPLAINT> text{};
    getInfoLog(object, LONGEST_COMPLAINT, nullptr, text.data());
    std::ranges::replace(text, '\n', ' ');
    log::error("Cannot build the shader " + name + ": " + text.data());
}

bool attachShader(GLuint program, GLenum kind, const std::string& fileName, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so GL is given the length.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        glAttachShader(program, shader);
    } else {
        logComplaint(fileName, shader, glGetShaderInfoLog);
    }
    // While attached, the shader is only marked for deletion and goes with the program; one that
    // failed to compile is freed here.
    glDeleteShader(shader);
    return compiled == GL_TRUE;
}

bool link(GLuint program, const std::string& name) {
    // Bindings take effect at the next link, so they must come before it.
    glBindAttribLocation(program, POSITION_ATTRIBUTE, "aPosition");
    glBindAttribLocation(program, TEXTURE_COORDINATE_ATTRIBUTE, "aTexCoord");
    glBindAttribLocation(program, COLOR_ATTRIBUTE, "aColor");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) logComplaint(name, program, glGetProgramInfoLog);
    return linked == GL_TRUE;
}

std::optional<std::string> readSource(const std::string& path) {
    auto source = files::readText(path);
    if (!source) log::error("Cannot read the shader " + path);
    return source;
}

}  // namespace

Ref<ShaderProgram> ShaderProgram::load(const std::string& name) {
    const auto vertexSource = readSource(name + ".vert");
    if (!vertexSource) return nullptr;

    const auto fragmentSource = readSource(name + ".frag");
    return fragmentSource ? compile(name, *vertexSource, *fragmentSource) : nullptr;
}

Ref<ShaderProgram> ShaderProgram::compile(const std::string& name, std::string_view vertexSource,
                                          std::string_view fragmentSource) {
    if (glGetString(GL_VERSION) == nullptr) {
        log::error("Cannot build the shader " + name + " without a window");
        return nullptr;
    }

    const GLuint handle = glCreateProgram();
    // Owns the handle from here on, so a failed build deletes the program on return.
    const auto program = makeRef<ShaderProgram>(handle);
    const bool built = attachShader(handle, GL_VERTEX_SHADER, name + ".vert", vertexSource) &&
                       attachShader(handle, GL_FRAGMENT_SHADER, name + ".frag", fragmentSource) && link(handle, name);
    return built ? program : nullptr;
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(mHandle); }

int ShaderProgram::findUniform(const std::string& name) const {
    const auto [entry, isNew] = mLocations.try_emplace(name);
    // A missing name is remembered as -1, so GL is asked once per name.
    if (isNew) entry->second = glGetUniformLocation(mHandle, name.c_str());
    return entry->second;
}

void ShaderProgram::use() const { glUseProgram(mHandle); }

void ShaderState::setUniform(const std::string& name, float value) {
    if (const int location = mProgram->findUniform(name); location >= 0) mFloats[location] = value;
}

void ShaderState::setUniform(const std::string& name, Texture* texture) {
    const int location = mProgram->findUniform(name);
    // Null leaves the texture set before.
    if (location >= 0 && texture != nullptr) mTextures[location] = texture;
}

void ShaderState::apply() const {
    mProgram->use();
    // These calls write to the program in use, hence `use` first.
    for (const auto& [location, value] : mFloats) glUniform1f(location, value);

    // Units follow location order: textures at locations 3 and 7 get units 1 and 2.
    int unit = FIRST_UNIFORM_TEXTURE_UNIT;
    for (const auto& [location, texture] : mTextures) {
        texture->bind(unit);
        glUniform1i(location, unit++);
    }
}

}  // namespace stage
