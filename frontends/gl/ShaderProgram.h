#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "frontends/gl/GlApi.h"

namespace desktop {

// A linked GLSL program. Sources are written without a #version line; the right header for
// the context (GLSL 3.30 core or GLSL ES 3.00) is put in front. Uniform locations are looked
// up once by name.
class ShaderProgram {
  public:
    ShaderProgram(std::string_view name, std::string_view vertexSource,
                  std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Lets the context free what its shader compiler keeps between compilations (Mesa keeps
    // several megabytes of built-in functions), for when every program is built; a later
    // compilation makes it again.
    static void ReleaseCompiler();

    void Use() const { glUseProgram(program_); }
    GLint Location(const char* uniform);

    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, const glm::vec2& v);
    void Set(const char* uniform, const glm::vec3& v);
    void Set(const char* uniform, const glm::vec4& v);
    void Set(const char* uniform, const glm::mat4& m);

  private:
    GLuint Compile(GLenum stage, std::string_view source);

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace desktop
