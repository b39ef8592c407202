// Renderer: draws a world's presentation data from its main camera.

#include "frontends/gl/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "frontends/gl/SceneCollector.h"
#include "frontends/gl/ScreenLayerRenderer.h"
#include "frontends/gl/ShaderSources.h"
#include "frontends/gl/WorldQuads.h"

namespace desktop {
namespace {

constexpr int kShadowMapSize = 1024;
// Particles drawn at least this many pixels across go to the quarter-resolution layer.
constexpr float kSoftParticlePixels = 48.0f;
constexpr std::uint64_t kSweepEveryFrames = 120;
// The sun stands high over the left shoulder of the camera, so shadows fall right and away.
const glm::vec3 kToSun = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.55f));
const glm::vec4 kFallbackSky{0.53f, 0.73f, 0.88f, 1.0f};

void EnableBlending() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// World-space box around the shadow casters, from their meshes' own bounds.
bool CasterBounds(const DrawList& list, MeshCache& meshes, glm::vec3& lo, glm::vec3& hi) {
    bool any = false;
    for (const auto& item : list.opaque) {
        if (!item.castsShadow)
            continue;
        const GpuMesh& gpu = meshes.Get(item.mesh);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? gpu.boundsMax().x : gpu.boundsMin().x,
                                  (corner & 2) ? gpu.boundsMax().y : gpu.boundsMin().y,
                                  (corner & 4) ? gpu.boundsMax().z : gpu.boundsMin().z);
            const glm::vec3 world(item.model * glm::vec4(local, 1.0f));
            lo = any ? glm::min(lo, world) : world;
            hi = any ? glm::max(hi, world) : world;
            any = true;
        }
    }
    return any;
}

glm::mat4 SunViewProj(glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float radius = std::max(0.5f, glm::length(hi - lo) * 0.5f);
    const glm::mat4 view =
        glm::lookAt(centre + kToSun * radius * 2.0f, centre, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f) * view;
}

bool IsSoftParticleSystem(const engine::ParticleSystem& system, const ViewFacing& view) {
    const float largest = system.startSize * std::max(1.0f, system.endSizeFactor);
    return largest * view.pixelsPerUnit >= kSoftParticlePixels;
}

float ViewDepth(const glm::mat4& model, const engine::Camera& camera) {
    const glm::vec3 position(model[3]);
    return glm::dot(position - camera.transform().position(), camera.transform().forward());
}

}  // namespace

// The offscreen colour and depth buffers that RenderToPixels draws into.
struct Renderer::Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    glm::ivec2 size{0};

    explicit Target(glm::ivec2 s) : size(s) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, s.x, s.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, s.x, s.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("offscreen frame buffer is incomplete");
    }
    ~Target() {
        glDeleteRenderbuffers(1, &depth);
        glDeleteRenderbuffers(1, &color);
        glDeleteFramebuffers(1, &framebuffer);
    }
};

Renderer::Renderer(TextRasteriser& texts)
    : texts_(texts),
      quadShader_("quad", shaders::kQuadVertex, shaders::kQuadFragment),
      shadowMap_(kShadowMapSize) {}

Renderer::~Renderer() = default;

void Renderer::Render(engine::World& world, glm::ivec2 size, GLuint framebuffer) {
    world.app().screenWidth = std::max(1, size.x);
    world.app().screenHeight = std::max(1, size.y);
    drawCalls_ = 0;
    SceneCollector::Collect(world, list_);
    const engine::Camera* camera = engine::Camera::main();
    const Lighting lighting = camera ? PrepareShadows(world, framebuffer, size) : Lighting{};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    const glm::vec4 sky = camera ? camera->clearColor : kFallbackSky;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    if (camera)
        DrawWorld(*camera, lighting, framebuffer, size);
    DrawScreenLayer(size);
    if (++frames_ % kSweepEveryFrames == 0) {
        meshes_.Sweep();
        sprites_.Sweep();
    }
    texts_.Sweep();
}

Lighting Renderer::PrepareShadows(engine::World& world, GLuint framebuffer, glm::ivec2 size) {
    Lighting lighting;
    lighting.toLight = kToSun;
    lighting.shadowTexture = shadowMap_.texture();
    lighting.shadowTexel = shadowMap_.texelSize();
    const auto quality = world.app().shadowQuality;
    glm::vec3 lo, hi;
    if (quality == engine::ShadowQuality::Disable || !CasterBounds(list_, meshes_, lo, hi))
        return lighting;
    lighting.shadowMode = quality == engine::ShadowQuality::HardOnly ? 1 : 2;
    lighting.lightViewProj = SunViewProj(lo, hi);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    shadowMap_.Begin();
    meshDrawer_.BeginShadow(lighting.lightViewProj);
    for (const auto& item : list_.opaque)
        if (item.castsShadow)
            drawCalls_ += meshDrawer_.DrawShadow(item, meshes_);
    shadowMap_.End(framebuffer, size);
    return lighting;
}

void Renderer::DrawWorld(const engine::Camera& camera, const Lighting& lighting, GLuint framebuffer,
                         glm::ivec2 size) {
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    meshDrawer_.BeginGradient(viewProj, size);
    for (const auto& item : list_.backdrops)
        drawCalls_ += meshDrawer_.DrawGradient(item, meshes_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    meshDrawer_.BeginLit(viewProj, lighting);
    for (const auto& item : list_.opaque)
        drawCalls_ += meshDrawer_.DrawLit(item, meshes_);
    EnableBlending();
    glDepthMask(GL_FALSE);
    lighting_ = lighting;
    DrawTransparent(viewProj, camera, framebuffer, size);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawTransparent(const glm::mat4& viewProj, const engine::Camera& camera,
                               GLuint framebuffer, glm::ivec2 size) {
    enum class Kind { Mesh, Sprite, Label, Particles };
    struct Entry {
        float depth;
        Kind kind;
        std::size_t index;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < list_.transparent.size(); ++i)
        entries.push_back({ViewDepth(list_.transparent[i].model, camera), Kind::Mesh, i});
    for (std::size_t i = 0; i < list_.sprites.size(); ++i)
        entries.push_back({ViewDepth(list_.sprites[i]->transform().localToWorldMatrix(), camera),
                           Kind::Sprite, i});
    for (std::size_t i = 0; i < list_.labels.size(); ++i)
        entries.push_back(
            {ViewDepth(list_.labels[i]->transform().localToWorldMatrix(), camera), Kind::Label, i});
    // Particles go last among equals: clouds and spray over the things they surround.
    for (std::size_t i = 0; i < list_.particles.size(); ++i)
        entries.push_back(
            {ViewDepth(list_.particles[i]->transform().localToWorldMatrix(), camera) - 1e-3f,
             Kind::Particles, i});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });

    ViewFacing view{camera.transform().right(), camera.transform().up(),
                    size.y / (2.0f * std::max(camera.orthographicSize, 1e-3f))};
    enum class Program { None, Lit, Quad } current = Program::None;
    std::vector<const engine::ParticleSystem*> soft;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Particles && IsSoftParticleSystem(*list_.particles[e.index], view)) {
            soft.push_back(list_.particles[e.index]);
            continue;
        }
        if (e.kind == Kind::Mesh) {
            quads_.Flush();
            if (current != Program::Lit)
                meshDrawer_.BeginLit(viewProj, lighting_);
            current = Program::Lit;
            drawCalls_ += meshDrawer_.DrawLit(list_.transparent[e.index], meshes_);
            continue;
        }
        if (current != Program::Quad) {
            quadShader_.Use();
            quadShader_.Set("uViewProj", viewProj);
            quadShader_.Set("uTex", 0);
            current = Program::Quad;
        }
        if (e.kind == Kind::Sprite)
            WorldQuads::AddSprite(quads_, *list_.sprites[e.index], sprites_);
        else if (e.kind == Kind::Label)
            WorldQuads::AddLabel(quads_, *list_.labels[e.index], texts_, view);
        else
            WorldQuads::AddParticles(quads_, *list_.particles[e.index], sprites_.White().id(),
                                     view);
    }
    quads_.Flush();
    drawCalls_ += quads_.TakeDrawCalls();
    if (!soft.empty())
        DrawSoftParticles(soft, viewProj, view, framebuffer, size);
}

// The big soft particles come after everything else that is transparent: the cloud cover
// floats just in front of the camera, nearer than anything it hides.
void Renderer::DrawSoftParticles(const std::vector<const engine::ParticleSystem*>& systems,
                                 const glm::mat4& viewProj, const ViewFacing& view,
                                 GLuint framebuffer, glm::ivec2 size) {
    softLayer_.Begin(size);
    glDisable(GL_DEPTH_TEST);
    EnableBlending();
    quadShader_.Use();
    quadShader_.Set("uViewProj", viewProj);
    quadShader_.Set("uTex", 0);
    for (const engine::ParticleSystem* system : systems)
        WorldQuads::AddParticles(quads_, *system, sprites_.White().id(), view);
    quads_.Flush();
    drawCalls_ += quads_.TakeDrawCalls();
    softLayer_.Composite(framebuffer, size);
    ++drawCalls_;
    EnableBlending();
    glEnable(GL_DEPTH_TEST);
}

void Renderer::DrawScreenLayer(glm::ivec2 size) {
    if (list_.canvases.empty())
        return;
    glDisable(GL_DEPTH_TEST);
    EnableBlending();
    quadShader_.Use();
    quadShader_.Set("uViewProj", glm::ortho(0.0f, static_cast<float>(size.x), 0.0f,
                                            static_cast<float>(size.y), -1.0f, 1.0f));
    quadShader_.Set("uTex", 0);
    ScreenLayerRenderer(quads_, sprites_, texts_).Draw(list_.canvases);
    drawCalls_ += quads_.TakeDrawCalls();
}

RgbaImage Renderer::RenderToPixels(engine::World& world, glm::ivec2 size) {
    if (!target_ || target_->size != size)
        target_ = std::make_unique<Target>(size);
    Render(world, size, target_->framebuffer);
    RgbaImage image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto row = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * row, row,
                    image.rgba.data() + static_cast<std::size_t>(y) * row);
    return image;
}

}  // namespace desktop
