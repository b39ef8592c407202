// Meshes merged into one world-space vertex buffer and drawn with one call.
#include "frontends/gl/MeshBatch.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/packing.hpp>

#include "frontends/gl/VertexNormals.h"

namespace desktop {
namespace {

// A share that lies outside the mesh's arrays (a part list not kept up with the mesh) is not
// drawn at all.
bool FitsTheMesh(const engine::MeshPart& share, const engine::Mesh& mesh) {
    return share.vertexCount > 0 && share.indexCount >= 3 &&
           share.firstVertex + share.vertexCount <= mesh.vertices.size() &&
           share.firstIndex + share.indexCount <= mesh.triangles.size();
}

glm::u8vec4 Bytes(const glm::vec4& v) {
    return glm::u8vec4(glm::round(glm::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

MeshBatch::MeshBatch() {
    buffers_.Bind();
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalised,
                              std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalised, stride,
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(Vertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, look));
    attribute(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, fog));
    attribute(5, 2, GL_HALF_FLOAT, GL_FALSE, offsetof(Vertex, fade));
    glBindVertexArray(0);
}

void MeshBatch::Begin() {
    items_.clear();
    meshes_.clear();
}

void MeshBatch::Add(const DrawList::MeshItem& item) {
    if (!item.mesh)
        return;
    Item added;
    added.share = item.Share();
    added.share.indexCount = added.share.indexCount / 3 * 3;
    if (!FitsTheMesh(added.share, *item.mesh))
        return;
    added.mesh = item.mesh.get();
    added.part = item.part;
    added.model = item.model;
    added.look = MaterialLook::Of(item.material);
    items_.push_back(added);
    meshes_.push_back(item.mesh);
}

bool MeshBatch::Shrinks() const {
    std::size_t vertices = 0;
    for (const Item& item : items_)
        vertices += item.share.vertexCount;
    return vertices < vertexCount_;
}

bool MeshBatch::End() {
    bool sameLayout = items_.size() == previous_.size();
    for (std::size_t i = 0; sameLayout && i < items_.size(); ++i)
        sameLayout = items_[i].SameRanges(previous_[i]);
    if (!sameLayout) {
        Rebuild();
        return true;
    }
    bool changed = false;
    // The index buffer binding belongs to the vertex array bound: bind ours before touching it.
    buffers_.Bind();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        const Item& was = previous_[i];
        item.firstVertex = was.firstVertex;
        item.firstIndex = was.firstIndex;
        item.boundsMin = was.boundsMin;
        item.boundsMax = was.boundsMax;
        if (item == was)
            continue;
        changed = true;
        vertices_.resize(item.share.vertexCount);
        WriteVertices(item, *meshes_[i], vertices_.data());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(item.firstVertex * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(item.share.vertexCount * sizeof(Vertex)),
                        vertices_.data());
        if (item.share.version != was.share.version) {
            indices_.resize(item.share.indexCount);
            WriteIndices(item, *meshes_[i], indices_.data());
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                            static_cast<GLintptr>(item.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizeiptr>(item.share.indexCount * sizeof(std::uint32_t)),
                            indices_.data());
        }
    }
    glBindVertexArray(0);
    if (changed)
        UpdateBounds();
    previous_ = items_;
    return changed;
}

// The buffers are sized first and filled item by item, so a large board never stands in memory
// twice over on this side.
void MeshBatch::Rebuild() {
    std::size_t vertices = 0, indices = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        item.firstVertex = vertices;
        item.firstIndex = indices;
        vertices += item.share.vertexCount;
        indices += item.share.indexCount;
    }
    glBindVertexArray(buffers_.vao());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertexBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_.indexBuffer());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices * sizeof(std::uint32_t)),
                 nullptr, GL_DYNAMIC_DRAW);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        vertices_.resize(item.share.vertexCount);
        WriteVertices(item, *meshes_[i], vertices_.data());
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(item.firstVertex * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(item.share.vertexCount * sizeof(Vertex)),
                        vertices_.data());
        indices_.resize(item.share.indexCount);
        WriteIndices(item, *meshes_[i], indices_.data());
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                        static_cast<GLintptr>(item.firstIndex * sizeof(std::uint32_t)),
                        static_cast<GLsizeiptr>(item.share.indexCount * sizeof(std::uint32_t)),
                        indices_.data());
    }
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(indices);
    vertexCount_ = vertices;
    vertices_ = {};
    indices_ = {};
    UpdateBounds();
    previous_ = items_;
}

void MeshBatch::WriteVertices(Item& item, const engine::Mesh& mesh, Vertex* out) {
    ++writes_;
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const std::vector<glm::vec3> computed =
        hasNormals ? std::vector<glm::vec3>{} : VertexNormals::Of(mesh);
    const std::vector<glm::vec3>& normals = hasNormals ? mesh.normals : computed;
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();
    const glm::mat3 toWorldNormal = glm::inverseTranspose(glm::mat3(item.model));
    const MaterialLook& look = item.look;
    const glm::u8vec4 lookBytes = Bytes(
        {look.lightAttenuation * 0.5f, look.ambientOcclusion * 0.5f, look.winter, look.surface});
    const glm::u8vec4 fogBytes = Bytes(look.fog);
    const std::uint32_t fade = glm::packHalf2x16(glm::vec2(look.fadeByHeight));
    item.boundsMin = glm::vec3(std::numeric_limits<float>::max());
    item.boundsMax = -item.boundsMin;
    for (std::size_t k = 0; k < item.share.vertexCount; ++k) {
        const std::size_t v = item.share.firstVertex + k;
        Vertex& o = out[k];
        o.position = glm::vec3(item.model * glm::vec4(mesh.vertices[v], 1.0f));
        const glm::vec3 n = toWorldNormal * normals[v];
        const float length = glm::length(n);
        o.normal = glm::packSnorm3x10_1x2(
            glm::vec4(length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f), 0.0f));
        o.color = Bytes((hasColors ? mesh.colors[v] : glm::vec4(1.0f)) * look.tint);
        o.look = lookBytes;
        o.fog = fogBytes;
        o.fade = fade;
        item.boundsMin = glm::min(item.boundsMin, o.position);
        item.boundsMax = glm::max(item.boundsMax, o.position);
    }
}

// Triangles that point past the item's vertices would read another item's; they are drawn
// as nothing instead.
void MeshBatch::WriteIndices(const Item& item, const engine::Mesh& mesh, std::uint32_t* out) {
    const auto base = static_cast<std::uint32_t>(item.firstVertex);
    const std::size_t from = item.share.firstVertex;
    const std::size_t to = from + item.share.vertexCount;
    const auto inside = [&](std::uint32_t v) { return v >= from && v < to; };
    const std::uint32_t* triangles = mesh.triangles.data() + item.share.firstIndex;
    for (std::size_t t = 0; t < item.share.indexCount; t += 3) {
        const bool valid =
            inside(triangles[t]) && inside(triangles[t + 1]) && inside(triangles[t + 2]);
        for (std::size_t k = 0; k < 3; ++k)
            out[t + k] = valid ? base + static_cast<std::uint32_t>(triangles[t + k] - from) : base;
    }
}

void MeshBatch::UpdateBounds() {
    boundsMin_ = boundsMax_ = glm::vec3(0.0f);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        boundsMin_ = i == 0 ? items_[i].boundsMin : glm::min(boundsMin_, items_[i].boundsMin);
        boundsMax_ = i == 0 ? items_[i].boundsMax : glm::max(boundsMax_, items_[i].boundsMax);
    }
}

// A software renderer keeps what it has made of every triangle of a frame buffer until it has
// drawn them all; a large board's hundreds of thousands at once cost tens of megabytes. So a
// large batch goes in parts of a bounded size, each handed in once all before it is drawn. Only
// flushed, the parts would pile up while the first is drawn, and the renderer keeps what each
// pile held until it needs that room again: a whole board's worth, long after the frame that
// drew it. The first part waits too: handed in while the renderer still draws the work before
// it, it would go to a pile of its own, which keeps a part's worth until that pile is needed.
int MeshBatch::Draw() const {
    glBindVertexArray(buffers_.vao());
    int calls = 0;
    const bool inParts = indexCount_ > kIndicesPerDraw;
    for (GLsizei first = 0; first < indexCount_; first += kIndicesPerDraw, ++calls) {
        if (inParts)
            WaitForTheDrawing();
        const auto offset = static_cast<std::size_t>(first) * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, std::min(kIndicesPerDraw, indexCount_ - first),
                       GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    }
    return calls;
}

}  // namespace desktop
