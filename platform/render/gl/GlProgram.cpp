/*
 * Turns a pair of GLSL sources into one linked program and remembers where its uniforms are. The
 * constructor compiles both stages and then links them, and a failure at either step throws with
 * the driver's log. The setters write to whichever program is current in GL, so use() has to come
 * before set().
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>

#include "platform/render/gl/GlWebShaderPrelude.h"

namespace ragbox {
namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // A shader without a log reports length 0; the one-byte minimum still gives GL a real buffer.
    std::string text(size_t(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text;
}

GLuint compile(const std::string& name, GLenum stage, const char* desktopSource) {
#ifdef __EMSCRIPTEN__
    // Has to outlive glShaderSource, because source points into it.
    const std::string adapted = GlWebShaderPrelude::adapt(desktopSource);
    const char* source = adapted.c_str();
#else
    const char* source = desktopSource;
#endif
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource)
    : name_(name) {
    GLuint vertex = compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + name_ + " does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLint GlProgram::location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint found = glGetUniformLocation(program_, uniform);
    // A -1 is stored as well, so a name the driver does not know is looked up once.
    locations_.emplace(uniform, found);
    return found;
}

}  // namespace ragbox
