#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include "frontends/gl/GlApi.h"
#include "frontends/gl/VertexArray.h"

#include "frontends/gl/DrawList.h"
#include "frontends/gl/MaterialLook.h"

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
    // 32 bytes: the normal packed in ten bits a component, what varies in steps of a 255th as
    // bytes (the look's light attenuation and ambient occlusion as halves, so that they may
    // reach 2), the fade's heights as half floats.
    struct Vertex {
        glm::vec3 position;
        std::uint32_t normal;  // signed and normalised, x in the lowest ten bits
        glm::u8vec4 color;
        glm::u8vec4 look;  // light attenuation / 2, ambient occlusion / 2, winter, surface
        glm::u8vec4 fog;
        std::uint32_t fade;  // the material's fade by height (x, y), two half floats
    };

    MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;

    void Begin();
    void Add(const DrawList::MeshItem& item);
    // Uploads what changed since the last frame; true when anything did.
    bool End();
    // A software renderer holds about 330 bytes for each lit triangle of a part until the part
    // is drawn: 1.7 MB for one of 5000, which a redrawn board then costs at most at once.
    static constexpr GLsizei kIndicesPerDraw = 3 * 5'000;

    // Draws everything added: one call for each kIndicesPerDraw indices, so one for most
    // batches. Returns the calls made, 0 when there is nothing to draw.
    int Draw() const;

    bool empty() const { return indexCount_ == 0; }
    std::size_t vertexCount() const { return vertexCount_; }
    // Whether the items added since Begin hold fewer vertices than the buffers do now.
    bool Shrinks() const;
    // Items written into the buffers since the batch was made (a measure for tests).
    std::uint64_t writes() const { return writes_; }
    // World-space bounds of everything in the batch.
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

  private:
    struct Item {
        const engine::Mesh* mesh = nullptr;
        int part = -1;
        engine::MeshPart share;  // what of the mesh it draws
        glm::mat4 model{1.0f};
        MaterialLook look;
        // Where it stands in the buffers.
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
        bool SameRanges(const Item& o) const {
            return mesh == o.mesh && part == o.part && share.vertexCount == o.share.vertexCount &&
                   share.indexCount == o.share.indexCount;
        }
        bool operator==(const Item& o) const {
            return SameRanges(o) && share.version == o.share.version && model == o.model &&
                   look == o.look;
        }
    };

    void Rebuild();
    // Fills `out` (the item's vertices) and the item's bounds.
    void WriteVertices(Item& item, const engine::Mesh& mesh, Vertex* out);
    static void WriteIndices(const Item& item, const engine::Mesh& mesh, std::uint32_t* out);
    void UpdateBounds();

    VertexArray buffers_;
    std::vector<Item> items_;                            // this frame's
    std::vector<Item> previous_;                         // what the buffers hold
    std::vector<std::shared_ptr<engine::Mesh>> meshes_;  // kept alive while collected
    // Scratch for what is being written; the buffers live on the GPU side only.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    GLsizei indexCount_ = 0;
    std::size_t vertexCount_ = 0;
    std::uint64_t writes_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

}  // namespace desktop
