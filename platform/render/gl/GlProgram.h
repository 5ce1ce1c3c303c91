#pragma once
// A linked GLSL program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "platform/math/Types.h"
#include "platform/render/gl/GlApi.h"

namespace ragbox {

class GlProgram {
public:
    /// Compiles and links; throws std::runtime_error with the driver's log on failure.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLuint id() const { return program_; }
    /// Location of a uniform (-1 when the driver optimised it away; setting it is harmless).
    GLint location(const char* uniform);

    void set(const char* uniform, int value) { glUniform1i(location(uniform), value); }
    void set(const char* uniform, float value) { glUniform1f(location(uniform), value); }
    void set(const char* uniform, const Vector2& v) { glUniform2f(location(uniform), v.x, v.y); }
    void set(const char* uniform, const Vector3& v) {
        glUniform3f(location(uniform), v.x, v.y, v.z);
    }
    void set(const char* uniform, const Vector4& v) {
        glUniform4f(location(uniform), v.x, v.y, v.z, v.w);
    }
    void set(const char* uniform, const Matrix4& m) {
        glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &m[0][0]);
    }

private:
    GLuint program_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace ragbox
