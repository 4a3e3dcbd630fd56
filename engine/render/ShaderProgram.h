#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace gw {

// A linked vertex and fragment shader pair, with its uniform locations looked up once.
class ShaderProgram {
public:
    // Null with the compiler's or linker's message in `error`, naming the shader.
    static std::unique_ptr<ShaderProgram> build(const std::string& name, const char* vertex,
                                                const char* fragment, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, const Vec2& value);
    void set(const char* name, const Vec3& value);
    void set(const char* name, const Vec4& value);
    void set(const char* name, const glm::mat3& value);
    void set(const char* name, const Mat4& value);

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLint location(const char* name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace gw
