// ShaderProgram: a linked GLSL program.

#include "frontends/gl/ShaderProgram.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace desktop {
namespace {

// Builds a GLSL program from two sources and sets its uniforms by name. The constructor compiles
// both stages through Compile, which puts the context's header in front, then links them; either
// step throws with the driver's log when it fails. After that each Set finds its location through
// a cache that is filled on first use. Set writes to whichever program is current, so Use must
// come before it, and all of this needs a current context.
std::string Header() {
    if (IsDesktopGl())
        return "#version 330 core\n";
    // GLSL ES gives fragment shaders no default precision for floats, and has none for shadow
    // samplers, so both are declared here for every source.
    return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

// The reported length counts the closing null. With no log it is 0, and the buffer still gets one
// character.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource)
    : name_(name) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; the driver frees them once the program
    // itself is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("shader " + name_ + " does not link: " + InfoLog(program_, true));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum stage, std::string_view source) {
    // The version line must come first in a shader. The copy also ends in a null, which a
    // string_view does not promise and glShaderSource needs when given no lengths. Line numbers in
    // the log include the header: one line on desktop, three on ES.
    const std::string text = Header() + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // The log has to be read before the shader is deleted.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name_ + " does not compile: " + log);
    }
    return shader;
}

// Part of OpenGL ES and of desktop OpenGL from 4.1; a 3.3 context has it with the ES 2
// compatibility extension.
void ShaderProgram::ReleaseCompiler() {
#ifndef __EMSCRIPTEN__
    // epoxy reports 3.3 as 33, so 41 means 4.1. Calling a function the context lacks would make
    // epoxy abort the program.
    if (IsDesktopGl() && epoxy_gl_version() < 41 &&
        !epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
        return;
#endif
    glReleaseShaderCompiler();
}

// A name the program does not use gives -1, which is cached too; glUniform calls ignore that
// location. Cached locations stay valid because the program is linked only once.
GLint ShaderProgram::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end())
        return found->second;
    const GLint location = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, const glm::vec2& v) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const glm::vec3& v) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const glm::vec4& v) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(v));
}
// No transpose is needed, since glm stores matrices by column as OpenGL expects.
void ShaderProgram::Set(const char* uniform, const glm::mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace desktop
