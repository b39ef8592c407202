// Material: a material as data.

#include "engine/render/Material.h"

namespace engine {

// Looks up float, colour and vector properties in separate maps and returns the caller's fallback
// when the key is absent, so a lookup never adds an entry and one key may hold a value of each
// kind.
float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = floats.find(key);
    return it == floats.end() ? fallback : it->second;
}

glm::vec4 Material::GetColor(const std::string& key, const glm::vec4& fallback) const {
    auto it = colors.find(key);
    return it == colors.end() ? fallback : it->second;
}

glm::vec4 Material::GetVector(const std::string& key, const glm::vec4& fallback) const {
    auto it = vectors.find(key);
    return it == vectors.end() ? fallback : it->second;
}

}  // namespace engine
