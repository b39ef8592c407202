// GpuMesh: one mesh on the GPU: interleaved position, normal and colour, and the triangle indices.

#include "frontends/gl/GpuMesh.h"

#include "frontends/gl/VertexNormals.h"

#include <algorithm>
#include <vector>

namespace desktop {
namespace {

// Packs a mesh into one vertex buffer and one index buffer. The constructor records the attribute
// layout once; Upload builds vertices and valid indices in memory, copies them over and notes
// their count, version and bounds; Draw uses what the last Upload left. The GL context must be
// current for all three.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

std::vector<Vertex> Interleave(const engine::Mesh& mesh) {
    const std::vector<glm::vec3> normals = VertexNormals::Of(mesh);
    // Colours are used only when there is exactly one per vertex; with any other number the whole
    // mesh is white.
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh.vertices[i], normals[i], hasColors ? mesh.colors[i] : glm::vec4(1.0f)};
    return vertices;
}

// Indices that point past the vertex array would read garbage on the GPU; such triangles are
// left out.
std::vector<std::uint32_t> ValidIndices(const engine::Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    // An incomplete last triple is dropped: with 7 indices the loop takes i = 0 and 3, then stops
    // at 6 because 8 < 7 fails.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a < n && b < n && c < n)
            indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace

GpuMesh::GpuMesh() {
    // Each attribute pointer below keeps the vertex buffer bound at the time of its call, so the
    // binding comes first. Uploads refill that same buffer and need no new layout.
    buffers_.Bind();
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

void GpuMesh::Upload(const engine::Mesh& mesh) {
    const std::vector<Vertex> vertices = Interleave(mesh);
    const std::vector<std::uint32_t> indices = ValidIndices(mesh);
    const GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(buffers_.vao());
    // The vertex array carries the index buffer binding but not this one.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertexBuffer());
    const auto vertexBytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
    // Capacities count elements, not bytes. A dynamic mesh going from 100 vertices to 80
    // overwrites the start of its storage and keeps capacity 100; 120 would allocate anew. A
    // static mesh allocates on every upload.
    if (vertices.size() > vertexCapacity_ || !mesh.dynamic) {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), usage);
        vertexCapacity_ = vertices.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
    }
    const auto indexBytes = static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t));
    if (indices.size() > indexCapacity_ || !mesh.dynamic) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), usage);
        indexCapacity_ = indices.size();
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices.data());
    }
    glBindVertexArray(0);
    // Counts only the indices kept, so older ones left further on in a reused buffer are not
    // drawn.
    indexCount_ = static_cast<GLsizei>(indices.size());
    version_ = mesh.version;
    boundsMin_ = glm::vec3(0.0f);
    boundsMax_ = glm::vec3(0.0f);
    if (!mesh.vertices.empty()) {
        // Starting at a vertex rather than at zero keeps the origin from stretching the box.
        boundsMin_ = boundsMax_ = mesh.vertices.front();
        for (const auto& p : mesh.vertices) {
            boundsMin_ = glm::min(boundsMin_, p);
            boundsMax_ = glm::max(boundsMax_, p);
        }
    }
}

bool GpuMesh::Draw() const {
    if (indexCount_ == 0)
        return false;
    glBindVertexArray(buffers_.vao());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    return true;
}

}  // namespace desktop
