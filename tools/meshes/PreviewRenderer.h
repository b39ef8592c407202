#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace tools::meshes {

// A small software rasteriser that draws meshes, lit from above, as seen by a camera looking
// down on the board at an angle, so a person can check the look of the meshes without a window.
// Opaque triangles are drawn first with a depth buffer, then translucent ones blended over them.
class PreviewRenderer {
  public:
    PreviewRenderer(int width, int height, float viewSize);

    // Draws `mesh` placed by `model`; colours' alpha below 1 blends.
    void Draw(const engine::Mesh& mesh, const glm::mat4& model);
    bool WritePng(const std::filesystem::path& file, std::string& error);

  private:
    struct Projected {
        glm::vec3 screen;  // pixel x, pixel y, depth
        glm::vec4 color;
    };
    void DrawTriangle(const Projected& a, const Projected& b, const Projected& c, bool blend);
    Projected Project(const glm::vec3& world, const glm::vec3& normal,
                      const glm::vec4& color) const;

    int width_, height_;
    glm::mat4 view_;
    float viewSize_;
    std::vector<glm::vec3> color_;
    std::vector<float> depth_;
    struct Deferred {
        Projected a, b, c;
    };
    std::vector<Deferred> translucent_;
};

}  // namespace tools::meshes
