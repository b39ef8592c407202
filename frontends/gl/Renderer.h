#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/DisplayOptions.h"
#include "frontends/gl/DrawList.h"
#include "frontends/gl/GlApi.h"
#include "frontends/gl/MeshBatch.h"
#include "frontends/gl/MeshCache.h"
#include "frontends/gl/MeshDrawer.h"
#include "frontends/gl/MotionTracker.h"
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

// Draws a world's presentation data from its main camera: the opaque meshes with the sun's
// shadow and the backdrop, then transparent meshes, sprites and 3D texts from back to front,
// then particles, and the screen layer over everything. Meshes go in batches (a handful of
// draw calls whatever the board's size); what has stood still is drawn once into a cached
// layer with its shadows and copied each frame, so a software renderer only draws what moves.
// Needs a current OpenGL context; throws std::runtime_error when its shaders cannot be built.
class Renderer {
  public:
    explicit Renderer(TextRasteriser& texts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders one frame of `size` pixels into `framebuffer`; the world's screen size is set
    // to it first, so the camera and the screen layer see the same size. The scene is drawn at
    // the application's resolution scale and scaled up; the screen layer at full size.
    void Render(engine::World& world, glm::ivec2 size, GLuint framebuffer = 0);
    // Renders one frame offscreen and reads it back.
    RgbaImage RenderToPixels(engine::World& world, glm::ivec2 size);

    int drawCalls() const { return drawCalls_; }
    const MeshCache& meshes() const { return meshes_; }
    // Opaque meshes written into the batches so far (a measure for tests and statistics).
    std::uint64_t opaqueWrites() const {
        return stillCasters_.writes() + movingCasters_.writes() + others_.writes();
    }
    // Vertices of the opaque meshes drawn from the kept still layer this frame.
    std::size_t stillVertices() const { return stillCasters_.vertexCount(); }

  private:
    struct Target;
    // The lighting of the still layer (still casters only) and of everything drawn each frame.
    struct Shadows {
        Lighting still;
        Lighting moving;
    };
    // What the cached still layer was drawn with, besides its meshes.
    struct BackdropKey {
        const engine::Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        glm::mat4 model{1.0f};
        std::map<std::string, glm::vec4> colors;
        bool operator==(const BackdropKey&) const = default;
    };
    struct StillKey {
        glm::mat4 viewProj{1.0f};
        glm::vec4 sky{0.0f};
        glm::ivec2 size{0};
        int shadowMode = 0;
        bool highContrast = false;
        std::vector<BackdropKey> backdrops;
        bool operator==(const StillKey&) const = default;
    };

    static const Target& Offscreen(std::unique_ptr<Target>& target, glm::ivec2 size);
    void Present(const Target& scene, GLuint framebuffer, glm::ivec2 size);
    void SortOpaque();
    Shadows PrepareShadows(engine::World& world);
    void DrawShadowPass(ShadowMap& map, const ShadowMap* keep, const MeshBatch& casters);
    Lighting LightingFrom(const ShadowMap& map) const;
    void DrawStillLayer(const engine::Camera& camera, const Lighting& lighting, glm::ivec2 size);
    void DrawWorld(const engine::Camera& camera, const Shadows& shadows, const Target& scene);
    MeshBatch& TransparentBatch(std::size_t run);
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
    ShaderProgram presentShader_;
    GLuint screenVao_ = 0;
    QuadBatch quads_;
    ShadowMap stillShadows_;  // the still casters, kept while they stay still
    ShadowMap shadows_;       // a copy of those with the moving casters added, each frame
    SoftParticleLayer softLayer_;
    DrawList list_;
    MotionTracker motion_;
    MeshBatch stillCasters_;
    MeshBatch movingCasters_;
    MeshBatch others_;  // opaque meshes that cast no shadow
    std::vector<std::unique_ptr<MeshBatch>> transparentBatches_;  // one per run of meshes
    std::unique_ptr<Target> scene_;   // the frame at the resolution scale
    std::unique_ptr<Target> still_;   // the cached still layer
    std::unique_ptr<Target> target_;  // RenderToPixels
    StillKey stillKey_;
    bool stillChanged_ = true;
    bool stillLayerValid_ = false;
    bool stillShadowsValid_ = false;
    bool stillShadowsChanged_ = true;
    // How the frame being drawn is asked to look; the still layer keeps the board's edges of it
    // (high contrast).
    engine::DisplayOptions display_;
    bool highContrast_ = false;
    int shadowMode_ = 0;
    glm::mat4 shadowViewProj_{1.0f};
    glm::vec3 fitLo_{0.0f};
    glm::vec3 fitHi_{0.0f};
    Lighting lighting_;
    int drawCalls_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace desktop
