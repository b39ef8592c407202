#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "frontends/sdl/DrawList.h"
#include "frontends/sdl/MaterialLook.h"

namespace desktop {

// Many meshes drawn with one call: their vertices carried into world space on the CPU, each
// material's tint folded into the colour and its other properties into vertex attributes, all
// in one vertex buffer. The board, every water surface, every tree and fence of the scenery go
// into a handful of these, so the draw calls stay the same however large the board.
//
// A frame that hands in the same items as the last (the same meshes at the same versions, in
// the same places, with the same looks) uploads nothing; an item that changed is written again
// where it stands; only a change in the items themselves rebuilds the whole buffer.
class MeshBatch {
  public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec4 color;
        glm::vec4 look;  // light attenuation, ambient occlusion, winter, 0
        glm::vec4 fog;
        glm::vec4 fade;  // the material's fade by height (x, y)
    };

    MeshBatch();
    ~MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;

    void Begin();
    void Add(const DrawList::MeshItem& item);
    // Uploads what changed since the last frame; true when anything did.
    bool End();
    // One draw call of everything added; false when there is nothing to draw.
    bool Draw() const;

    bool empty() const { return indexCount_ == 0; }
    // Items written into the buffers since the batch was made (a measure for tests).
    std::uint64_t writes() const { return writes_; }
    std::size_t vertexCount() const { return vertices_.size(); }
    // World-space bounds of everything in the batch.
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

  private:
    struct Item {
        const engine::Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        glm::mat4 model{1.0f};
        MaterialLook look;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool operator==(const Item& o) const {
            return mesh == o.mesh && version == o.version && model == o.model && look == o.look;
        }
    };

    void Rebuild();
    void WriteVertices(const Item& item, const engine::Mesh& mesh);
    void WriteIndices(const Item& item, const engine::Mesh& mesh);
    void UpdateBounds();

    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<Item> items_;                            // this frame's
    std::vector<Item> previous_;                         // what the buffers hold
    std::vector<std::shared_ptr<engine::Mesh>> meshes_;  // kept alive while collected
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    GLsizei indexCount_ = 0;
    std::uint64_t writes_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace desktop
