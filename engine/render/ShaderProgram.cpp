/*
 * Turns a pair of GLSL sources into a linked program and sets its uniforms by name. Building
 * compiles each stage, links them and hands back either an owned program or a message, with the GL
 * objects of a failed attempt deleted. The setters go through one cache of uniform locations and
 * write to whichever program is in use, so use() must come before them.
 */
#include "engine/render/ShaderProgram.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace gw {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the terminating null; with no log it is 0, and the one zeroed
    // char kept here gives an empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

#ifdef GW_GLES
// The sources are GLSL 3.30 core; GLSL ES 3.00 takes the same code under its own version line,
// with default precisions where ES has none (fragment floats, shadow samplers). High
// precision throughout: depths and world positions need it.
std::string forThisGl(const char* source) {
    std::string s = source;
    const std::string desktop = "#version 330 core\n";
    // The version line must come first in GLSL ES, so it is swapped in place and the precisions
    // follow it. A source that does not start with exactly this line passes unchanged.
    if (s.compare(0, desktop.size(), desktop) == 0)
        s.replace(0, desktop.size(),
                  "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                  "precision highp sampler2D;\nprecision highp sampler2DShadow;\n");
    return s;
}
#else
std::string forThisGl(const char* source) {
    return source;
}
#endif

// Returns a shader the caller must delete, or 0, which is never a valid shader's name, with
// `error` filled in.
GLuint compile(GLenum stage, const char* glsl, const std::string& what, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // Needs a name of its own: `source` points into it until glShaderSource has copied the
    // characters.
    const std::string text = forThisGl(glsl);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = what + ": " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& name, const char* vertex,
                                                    const char* fragment, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, name + " vertex shader", error);
    if (!vs) return nullptr;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, name + " fragment shader", error);
    if (!fs) {
        // Not attached to a program yet, so nothing else would free it.
        glDeleteShader(vs);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it along with the program, so from
    // here glDeleteProgram alone cleans up, after a failed link as well as in the destructor.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = name + " shader program: " + infoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

GLint ShaderProgram::location(const char* name) {
    auto it = locations_.find(name);
    // A name the program lacks, such as a uniform its features left out, is cached as -1. GL
    // silently ignores writes to -1, so callers may set it anyway, and the driver is asked once
    // per name.
    if (it == locations_.end())
        it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

// Samplers are set through this overload too, with the texture unit's index: 0 for GL_TEXTURE0, 1
// for GL_TEXTURE1.
void ShaderProgram::set(const char* name, int value) {
    glUniform1i(location(name), value);
}
void ShaderProgram::set(const char* name, float value) {
    glUniform1f(location(name), value);
}
void ShaderProgram::set(const char* name, const Vec2& v) {
    glUniform2fv(location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::set(const char* name, const Vec3& v) {
    glUniform3fv(location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::set(const char* name, const Vec4& v) {
    glUniform4fv(location(name), 1, glm::value_ptr(v));
}
// GL_FALSE means no transposing: glm stores matrices by column, as GL reads them.
void ShaderProgram::set(const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace gw
