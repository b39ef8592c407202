#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "frontends/gl/DrawList.h"
#include "frontends/gl/GlApi.h"
#include "frontends/gl/MeshCache.h"
#include "frontends/gl/MeshDrawer.h"
#include "frontends/gl/QuadBatch.h"
#include "frontends/gl/RgbaImage.h"
#include "frontends/gl/ShaderProgram.h"
#include "frontends/gl/ShadowMap.h"
#include "frontends/gl/SoftParticleLayer.h"
#include "frontends/gl/SpriteTextureCache.h"
#include "frontends/gl/TextCache.h"
#include "frontends/gl/WorldQuads.h"

namespace engine {
class World;
class Camera;
class ParticleSystem;
}  // namespace engine

namespace desktop {

// Draws a world's presentation data from its main camera: the backdrop, opaque meshes with
// the sun's shadow, then transparent meshes, sprites and 3D texts from back to front, then
// particles, and the screen layer over everything. Needs a current OpenGL context; throws
// std::runtime_error when its shaders cannot be built.
class Renderer {
  public:
    explicit Renderer(TextRasteriser& texts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders one frame of `size` pixels into `framebuffer`; the world's screen size is set
    // to it first, so the camera and the screen layer see the same size.
    void Render(engine::World& world, glm::ivec2 size, GLuint framebuffer = 0);
    // Renders one frame offscreen and reads it back.
    RgbaImage RenderToPixels(engine::World& world, glm::ivec2 size);

    int drawCalls() const { return drawCalls_; }
    const MeshCache& meshes() const { return meshes_; }

  private:
    struct Target;
    Lighting PrepareShadows(engine::World& world, GLuint framebuffer, glm::ivec2 size);
    void DrawWorld(const engine::Camera& camera, const Lighting& lighting, GLuint framebuffer,
                   glm::ivec2 size);
    void DrawTransparent(const glm::mat4& viewProj, const engine::Camera& camera,
                         GLuint framebuffer, glm::ivec2 size);
    void DrawSoftParticles(const std::vector<const engine::ParticleSystem*>& systems,
                           const glm::mat4& viewProj, const ViewFacing& view, GLuint framebuffer,
                           glm::ivec2 size);
    void DrawScreenLayer(glm::ivec2 size);

    MeshCache meshes_;
    SpriteTextureCache sprites_;
    TextCache texts_;
    MeshDrawer meshDrawer_;
    ShaderProgram quadShader_;
    QuadBatch quads_;
    ShadowMap shadowMap_;
    SoftParticleLayer softLayer_;
    DrawList list_;
    std::unique_ptr<Target> target_;
    Lighting lighting_;
    int drawCalls_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace desktop
