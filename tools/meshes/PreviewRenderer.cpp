// PreviewRenderer: a small software rasteriser that draws meshes, lit from above.

#include "tools/meshes/PreviewRenderer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace tools::meshes {

namespace {

// Turns meshes into a PNG by projecting each triangle without perspective, lighting it per vertex
// and filling it pixel by pixel. Draw rasterises opaque triangles at once into the shared colour
// and depth buffers but only queues translucent ones. WritePng sorts and blends that queue over
// the finished opaque image before encoding it, so every Draw call for a picture has to come
// before WritePng.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.4f, 1.0f, 0.6f));
const glm::vec3 kBackground(0.55f, 0.72f, 0.85f);

// Gives twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b
// the point lies, and zero means on it.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

// Each pixel starts as background at infinite depth, so the first opaque surface there passes the
// depth test. The camera is fixed on a point just above the world origin, and viewSize must not be
// zero because Project divides by it.
PreviewRenderer::PreviewRenderer(int width, int height, float viewSize)
    : width_(width),
      height_(height),
      view_(glm::lookAt(glm::vec3(0.9f, 2.0f, 2.0f), glm::vec3(0.0f, 0.1f, 0.0f),
                        glm::vec3(0.0f, 1.0f, 0.0f))),
      viewSize_(viewSize),
      color_(static_cast<std::size_t>(width * height), kBackground),
      depth_(static_cast<std::size_t>(width * height), std::numeric_limits<float>::infinity()) {}

PreviewRenderer::Projected PreviewRenderer::Project(const glm::vec3& world, const glm::vec3& normal,
                                                    const glm::vec4& color) const {
    const glm::vec3 eye = glm::vec3(view_ * glm::vec4(world, 1.0f));
    // viewSize world units span the shorter image side: 300 pixels over 1.9 units give about 158
    // pixels per unit.
    const float scale = static_cast<float>(std::min(width_, height_)) / viewSize_;
    // Brightness runs from 0.45 for faces turned away from the light to 1.0 for those facing it.
    const float light = 0.45f + 0.55f * std::max(0.0f, glm::dot(glm::normalize(normal), kLight));
    // Pixel y grows downwards, hence the minus on eye.y. The camera looks along negative z, so
    // -eye.z grows with distance.
    return {{width_ * 0.5f + eye.x * scale, height_ * 0.5f - eye.y * scale, -eye.z},
            glm::vec4(glm::vec3(color) * light, color.a)};
}

void PreviewRenderer::Draw(const engine::Mesh& mesh, const glm::mat4& model) {
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling;
    // the model matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        Projected corners[3];
        bool translucent = false;
        for (int k = 0; k < 3; ++k) {
            // The same index reads vertices, normals and colours, so the mesh needs a normal and a
            // colour for each vertex used.
            const auto i = mesh.triangles[t + k];
            const glm::vec3 world = glm::vec3(model * glm::vec4(mesh.vertices[i], 1.0f));
            const glm::vec3 normal = normalMatrix * mesh.normals[i];
            corners[k] = Project(world, normal, mesh.colors[i]);
            translucent = translucent || mesh.colors[i].a < 0.999f;
        }
        // Cull faces turned away from the camera, as a renderer with back-face culling would.
        const float area = Edge(glm::vec2(corners[0].screen), glm::vec2(corners[1].screen),
                                glm::vec2(corners[2].screen));
        // With y pointing down, a triangle that looks counter-clockwise has negative area and is
        // kept. Zero, a triangle seen edge-on, is dropped too.
        if (area >= 0.0f)
            continue;
        // One corner with alpha under 0.999 defers the whole triangle.
        if (translucent) {
            translucent_.push_back({corners[0], corners[1], corners[2]});
        } else {
            DrawTriangle(corners[0], corners[1], corners[2], false);
        }
    }
}

void PreviewRenderer::DrawTriangle(const Projected& a, const Projected& b, const Projected& c,
                                   bool blend) {
    const glm::vec2 pa(a.screen), pb(b.screen), pc(c.screen);
    const float area = Edge(pa, pb, pc);
    if (area == 0.0f)
        return;
    // The bounding box is cut to the image so the buffer index stays in range. For a triangle
    // wholly outside, the start passes the end and the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::min({pa.x, pb.x, pc.x})));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::max({pa.x, pb.x, pc.x})) + 1);
    const int y0 = std::max(0, static_cast<int>(std::min({pa.y, pb.y, pc.y})));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::max({pa.y, pb.y, pc.y})) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            // Dividing by the signed area makes the weights positive inside for either winding.
            // For corners (0,0), (0,4), (4,0) the area is -16, and pixel (1,1), sampled at
            // (1.5,1.5), gets weights 0.25, 0.375 and 0.375.
            const float wa = Edge(pb, pc, p) / area, wb = Edge(pc, pa, p) / area;
            const float wc = 1.0f - wa - wb;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f)
                continue;
            const float depth = wa * a.screen.z + wb * b.screen.z + wc * c.screen.z;
            const auto index = static_cast<std::size_t>(y * width_ + x);
            // At equal depth the surface drawn earlier stays.
            if (depth >= depth_[index])
                continue;
            const glm::vec4 color = wa * a.color + wb * b.color + wc * c.color;
            // Blended triangles are tested against depth but do not write it, so they hide behind
            // opaque surfaces without blocking one another.
            if (blend) {
                const float alpha = std::clamp(color.a, 0.0f, 1.0f);
                color_[index] = glm::mix(color_[index], glm::vec3(color), alpha);
            } else {
                color_[index] = glm::vec3(color);
                depth_[index] = depth;
            }
        }
    }
}

bool PreviewRenderer::WritePng(const std::filesystem::path& file, std::string& error) {
    // Translucent faces, farthest first.
    std::sort(translucent_.begin(), translucent_.end(), [](const Deferred& l, const Deferred& r) {
        // Comparing sums of the three corner depths gives the same order as comparing averages.
        return l.a.screen.z + l.b.screen.z + l.c.screen.z >
               r.a.screen.z + r.b.screen.z + r.c.screen.z;
    });
    for (const Deferred& each : translucent_)
        DrawTriangle(each.a, each.b, each.c, true);
    // Emptying the queue keeps a second WritePng from blending the same faces again.
    translucent_.clear();
    std::vector<std::uint8_t> pixels;
    pixels.reserve(color_.size() * 3);
    for (const glm::vec3& c : color_) {
        for (int k = 0; k < 3; ++k) {
            // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128.
            pixels.push_back(
                static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f));
        }
    }
    if (stbi_write_png(file.string().c_str(), width_, height_, 3, pixels.data(), width_ * 3) == 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace tools::meshes
