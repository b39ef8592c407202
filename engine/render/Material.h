#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A material as data: the shader it asks for, and float, colour and vector properties and
// keywords by name. Shared materials are assets; a renderer's own copy comes from Clone.
class Material {
  public:
    Material(std::string name, std::string shader)
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::string shader;
    bool transparent = false;

    void SetFloat(const std::string& key, float v) { floats[key] = v; }
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetColor(const std::string& key, const glm::vec4& c) { colors[key] = c; }
    glm::vec4 GetColor(const std::string& key, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    void SetVector(const std::string& key, const glm::vec4& v) { vectors[key] = v; }
    glm::vec4 GetVector(const std::string& key, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasFloat(const std::string& key) const { return floats.count(key) > 0; }
    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) > 0; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, glm::vec4> vectors;
    std::set<std::string> keywords;
};

}  // namespace engine
