// Renderer: one frame of a world's presentation data, drawn from its main camera.

#include "frontends/gl/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The scene's size at the application's resolution scale (a quarter of it at least).
glm::ivec2 ScaledSize(glm::ivec2 size, float scale) {
    const float s = std::clamp(scale, 0.25f, 1.0f);
    if (s >= 1.0f)
        return size;
    return glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * s)));
}

// The sun's view of a box, and the box it was fitted to, a little larger than asked so that a
// caster moving about inside it does not make the still shadows be drawn again.
glm::mat4 SunViewProj(glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float radius = std::max(0.5f, glm::length(hi - lo) * 0.5f);
    const glm::mat4 view =
        glm::lookAt(centre + kToSun * radius * 2.0f, centre, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f) * view;
}

bool Contains(const glm::vec3& outerLo, const glm::vec3& outerHi, const glm::vec3& lo,
              const glm::vec3& hi) {
    return glm::all(glm::lessThanEqual(outerLo, lo)) && glm::all(glm::lessThanEqual(hi, outerHi));
}

bool IsSoftParticleSystem(const engine::ParticleSystem& system, const ViewFacing& view) {
    const float largest = system.startSize * std::max(1.0f, system.endSizeFactor);
    return largest * view.pixelsPerUnit >= kSoftParticlePixels;
}

// The colour of an offscreen frame: RGBA in every context (desktop OpenGL, OpenGL ES, WebGL2).
// Mesa's software renderer laid a BGRA one over the window faster (about 1.5 ms a frame on two
// cores against 2 to 4), through a fast path of its own that swapped red and blue in the
// 64-pixel tiles it took, while the frame read back stayed right: the right colours come first.
void AllocateColour(glm::ivec2 size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// The frame's look: the ripples travel with the game's time (wrapped, so that a float keeps its
// precision over a long run) and stand still where less motion is asked for.
FrameLook LookOf(engine::World& world) {
    const engine::DisplayOptions& display = world.app().display;
    const double time = display.reducedMotion ? 0.0 : std::fmod(world.clock().time, 3600.0);
    return {static_cast<float>(time), display.highContrast};
}

float ViewDepth(const glm::mat4& model, const engine::Camera& camera) {
    const glm::vec3 position(model[3]);
    return glm::dot(position - camera.transform().position(), camera.transform().forward());
}

}  // namespace

// An offscreen colour texture and depth buffer: the frame before it is laid over the window,
// the cached still scene, and what RenderToPixels reads back.
struct Renderer::Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    glm::ivec2 size{0};

    explicit Target(glm::ivec2 s) : size(s) {
        glGenFramebuffers(1, &framebuffer);
        glGenTextures(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindTexture(GL_TEXTURE_2D, color);
        AllocateColour(s);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, s.x, s.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("offscreen frame buffer is incomplete");
    }
    ~Target() {
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &color);
        glDeleteFramebuffers(1, &framebuffer);
    }
};

Renderer::Renderer(TextRasteriser& texts)
    : texts_(texts),
      quadShader_("quad", shaders::kQuadVertex, shaders::kQuadFragment),
      presentShader_("present", shaders::kLayerVertex, shaders::kPresentFragment),
      stillShadows_(kShadowMapSize),
      shadows_(kShadowMapSize) {
    // The full-screen triangle is made in the vertex shader; the core profile still wants a
    // vertex array bound.
    glGenVertexArrays(1, &screenVao_);
    // Every program of the renderer is built by now.
    ShaderProgram::ReleaseCompiler();
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &screenVao_);
}

void Renderer::Render(engine::World& world, glm::ivec2 size, GLuint framebuffer) {
    world.app().screenWidth = std::max(1, size.x);
    world.app().screenHeight = std::max(1, size.y);
    drawCalls_ = 0;
    quads_.BeginFrame();
    SceneCollector::Collect(world, list_);
    const engine::Camera* camera = engine::Camera::main();
    const glm::ivec2 sceneSize = ScaledSize(size, world.app().renderScale);
    const Target& scene = Offscreen(scene_, sceneSize);
    SortOpaque();
    meshDrawer_.SetFrameLook(LookOf(world));
    display_ = world.app().display;
    highContrast_ = display_.highContrast;
    glDisable(GL_CULL_FACE);
    if (camera) {
        const Shadows shadows = PrepareShadows(world);
        DrawWorld(*camera, shadows, scene);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        glClearColor(kFallbackSky.r, kFallbackSky.g, kFallbackSky.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Present(scene, framebuffer, size);
    DrawScreenLayer(size);
    if (++frames_ % kSweepEveryFrames == 0) {
        meshes_.Sweep();
        sprites_.Sweep();
    }
    texts_.Sweep();
}

// A target of another size replaces the old one, which goes first: made before it went, the new
// one would stand beside it, the two a full frame's colour and depth each.
const Renderer::Target& Renderer::Offscreen(std::unique_ptr<Target>& target, glm::ivec2 size) {
    if (!target || target->size != size) {
        target.reset();
        target = std::make_unique<Target>(size);
    }
    return *target;
}

// The scene laid over the window by a drawn triangle rather than a copy: a software renderer
// copies into the window's buffer on one thread, but draws on all of them.
void Renderer::Present(const Target& scene, GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    presentShader_.Use();
    presentShader_.Set("uLayer", 0);
    presentShader_.Set("uScale", glm::vec2(1.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    glBindVertexArray(screenVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

// The opaque scene in batches: what has stood still for a while (drawn into the cached still
// layer and the still shadows), what moves, and what casts no shadow.
void Renderer::SortOpaque() {
    motion_.BeginFrame();
    stillCasters_.Begin();
    movingCasters_.Begin();
    others_.Begin();
    for (const auto& item : list_.opaque) {
        const bool moving = motion_.IsMoving(item);
        if (!item.castsShadow)
            others_.Add(item);
        else
            (moving ? movingCasters_ : stillCasters_).Add(item);
    }
    motion_.EndFrame();
    // Batches that shrink give their buffers up before those that grow make new ones: when a
    // whole board settles at once (or starts to move), the still and the moving batch would
    // otherwise hold it side by side.
    std::array<MeshBatch*, 3> batches{&movingCasters_, &others_, &stillCasters_};
    std::stable_partition(batches.begin(), batches.end(),
                          [](const MeshBatch* batch) { return batch->Shrinks(); });
    for (MeshBatch* batch : batches) {
        const bool changed = batch->End();
        if (batch == &stillCasters_)
            stillChanged_ = changed;
    }
}

// The still casters' shadows are drawn again only when they change or the sun's view of the
// scene must widen; the moving casters are added each frame on a copy of them.
Renderer::Shadows Renderer::PrepareShadows(engine::World& world) {
    Shadows shadows;
    const auto quality = world.app().shadowQuality;
    if (quality == engine::ShadowQuality::Disable ||
        (stillCasters_.empty() && movingCasters_.empty())) {
        stillShadowsValid_ = false;
        return shadows;
    }
    glm::vec3 lo = stillCasters_.empty() ? movingCasters_.boundsMin() : stillCasters_.boundsMin();
    glm::vec3 hi = stillCasters_.empty() ? movingCasters_.boundsMax() : stillCasters_.boundsMax();
    if (!movingCasters_.empty()) {
        lo = glm::min(lo, movingCasters_.boundsMin());
        hi = glm::max(hi, movingCasters_.boundsMax());
    }
    const int mode = quality == engine::ShadowQuality::HardOnly ? 1 : 2;
    const bool refit = !stillShadowsValid_ || !Contains(fitLo_, fitHi_, lo, hi);
    if (refit) {
        const glm::vec3 margin = (hi - lo) * 0.05f + glm::vec3(0.05f);
        fitLo_ = lo - margin;
        fitHi_ = hi + margin;
        shadowViewProj_ = SunViewProj(fitLo_, fitHi_);
    }
    if (refit || stillChanged_ || mode != shadowMode_) {
        DrawShadowPass(stillShadows_, nullptr, stillCasters_);
        stillShadowsValid_ = true;
        stillShadowsChanged_ = true;
    }
    shadowMode_ = mode;
    shadows.still = LightingFrom(stillShadows_);
    shadows.moving = shadows.still;
    if (!movingCasters_.empty()) {
        DrawShadowPass(shadows_, &stillShadows_, movingCasters_);
        shadows.moving = LightingFrom(shadows_);
    }
    return shadows;
}

void Renderer::DrawShadowPass(ShadowMap& map, const ShadowMap* keep, const MeshBatch& casters) {
    // The still shadows are drawn seldom and whole: see DrawStillLayer.
    if (!keep)
        WaitForTheDrawing();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (keep)
        map.BeginFrom(*keep);
    else
        map.Begin();
    meshDrawer_.BeginShadow(shadowViewProj_);
    drawCalls_ += meshDrawer_.DrawShadow(casters);
    map.End(0, glm::ivec2(1));
}

Lighting Renderer::LightingFrom(const ShadowMap& map) const {
    Lighting lighting;
    lighting.toLight = kToSun;
    lighting.lightViewProj = shadowViewProj_;
    lighting.shadowMode = shadowMode_;
    lighting.shadowTexture = map.texture();
    lighting.shadowTexel = map.texelSize();
    return lighting;
}

// The still layer: the backdrop and every opaque mesh that stood still, lit with the still
// shadows. A software renderer spends most of a frame on the board's many small triangles;
// drawn once and copied, a board at rest costs a copy.
void Renderer::DrawStillLayer(const engine::Camera& camera, const Lighting& lighting,
                              glm::ivec2 size) {
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Target& layer = Offscreen(still_, size);
    StillKey key{viewProj, camera.clearColor, size, lighting.shadowMode, highContrast_, {}};
    for (const auto& item : list_.backdrops)
        key.backdrops.push_back(
            {item.mesh.get(), item.mesh->version, item.model, item.material->colors});
    if (stillLayerValid_ && !stillChanged_ && !stillShadowsChanged_ && key == stillKey_)
        return;
    stillKey_ = std::move(key);
    stillLayerValid_ = true;
    stillShadowsChanged_ = false;
    // Drawn once and kept, the layer must not leave its triangles behind in the software
    // renderer for long: handed in while that still draws the work before it, they would go to
    // a pile of their own, kept (a whole board's worth) until that pile is needed again.
    WaitForTheDrawing();
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    meshDrawer_.BeginLit(viewProj, lighting);
    drawCalls_ += meshDrawer_.DrawLit(stillCasters_);
    // The backdrop lies on the far plane: drawn after the meshes, it shades only what they
    // leave uncovered.
    glDepthMask(GL_FALSE);
    meshDrawer_.BeginGradient(viewProj, size);
    for (const auto& item : list_.backdrops)
        drawCalls_ += meshDrawer_.DrawGradient(item, meshes_);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawWorld(const engine::Camera& camera, const Shadows& shadows,
                         const Target& scene) {
    DrawStillLayer(camera, shadows.still, scene.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.framebuffer);
    glBlitFramebuffer(0, 0, scene.size.x, scene.size.y, 0, 0, scene.size.x, scene.size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    ++drawCalls_;
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    glViewport(0, 0, scene.size.x, scene.size.y);
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    meshDrawer_.BeginLit(viewProj, shadows.moving);
    drawCalls_ += meshDrawer_.DrawLit(movingCasters_);
    drawCalls_ += meshDrawer_.DrawLit(others_);
    EnableBlending();
    glDepthMask(GL_FALSE);
    lighting_ = shadows.moving;
    DrawTransparent(viewProj, camera, scene.framebuffer, scene.size);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawTransparent(const glm::mat4& viewProj, const engine::Camera& camera,
                               GLuint framebuffer, glm::ivec2 size) {
    enum class Kind { Mesh, Sprite, Label, Particles };
    struct Entry {
        int order;
        float depth;
        Kind kind;
        std::size_t index;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < list_.transparent.size(); ++i)
        entries.push_back({list_.transparent[i].sortingOrder,
                           ViewDepth(list_.transparent[i].model, camera), Kind::Mesh, i});
    for (std::size_t i = 0; i < list_.sprites.size(); ++i)
        entries.push_back({list_.sprites[i]->sortingOrder,
                           ViewDepth(list_.sprites[i]->transform().localToWorldMatrix(), camera),
                           Kind::Sprite, i});
    for (std::size_t i = 0; i < list_.labels.size(); ++i)
        entries.push_back({list_.labels[i]->sortingOrder,
                           ViewDepth(list_.labels[i]->transform().localToWorldMatrix(), camera),
                           Kind::Label, i});
    // Particles go last among equals: clouds and spray over the things they surround.
    for (std::size_t i = 0; i < list_.particles.size(); ++i)
        entries.push_back(
            {0, ViewDepth(list_.particles[i]->transform().localToWorldMatrix(), camera) - 1e-3f,
             Kind::Particles, i});
    // A lower sorting order is drawn first, whatever the distance (the pieces' shadows lie
    // under all the water, and so go down together in one batch); then back to front.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });

    ViewFacing view{camera.transform().right(), camera.transform().up(),
                    size.y / (2.0f * std::max(camera.orthographicSize, 1e-3f))};
    enum class Program { None, Lit, Quad } current = Program::None;
    std::vector<const engine::ParticleSystem*> soft;
    std::size_t runs = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const Entry& e = entries[k];
        if (e.kind == Kind::Particles && IsSoftParticleSystem(*list_.particles[e.index], view)) {
            soft.push_back(list_.particles[e.index]);
            continue;
        }
        if (e.kind == Kind::Mesh) {
            // Meshes that follow each other in the order (all the water surfaces of a board)
            // go down together, still back to front inside the batch.
            quads_.Flush();
            if (current != Program::Lit)
                meshDrawer_.BeginLit(viewProj, lighting_);
            current = Program::Lit;
            MeshBatch& batch = TransparentBatch(runs++);
            batch.Begin();
            for (; k < entries.size() && entries[k].kind == Kind::Mesh; ++k)
                batch.Add(list_.transparent[entries[k].index]);
            --k;
            batch.End();
            drawCalls_ += meshDrawer_.DrawLit(batch);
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
    // Only the part of the frame the particles can reach is cleared and laid over: the cloud
    // cover's last few clouds do not cost a full-screen pass.
    glm::vec4 rect(1e9f, 1e9f, -1e9f, -1e9f);
    for (const engine::ParticleSystem* system : systems)
        WorldQuads::GrowOverParticles(rect, *system, viewProj, view, size);
    const glm::ivec4 area(glm::max(glm::vec2(0.0f), glm::floor(glm::vec2(rect))),
                          glm::min(glm::vec2(size), glm::ceil(glm::vec2(rect.z, rect.w))));
    if (area.z <= area.x || area.w <= area.y)
        return;
    softLayer_.Begin(size, area);
    glDisable(GL_DEPTH_TEST);
    EnableBlending();
    quadShader_.Use();
    quadShader_.Set("uViewProj", viewProj);
    quadShader_.Set("uTex", 0);
    for (const engine::ParticleSystem* system : systems)
        WorldQuads::AddParticles(quads_, *system, sprites_.White().id(), view);
    quads_.Flush();
    drawCalls_ += quads_.TakeDrawCalls();
    softLayer_.Composite(framebuffer, size, area);
    ++drawCalls_;
    EnableBlending();
    glEnable(GL_DEPTH_TEST);
}

MeshBatch& Renderer::TransparentBatch(std::size_t run) {
    while (transparentBatches_.size() <= run)
        transparentBatches_.push_back(std::make_unique<MeshBatch>());
    return *transparentBatches_[run];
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
    ScreenLayerRenderer(quads_, sprites_, texts_, display_).Draw(list_.canvases);
    drawCalls_ += quads_.TakeDrawCalls();
}

RgbaImage Renderer::RenderToPixels(engine::World& world, glm::ivec2 size) {
    Offscreen(target_, size);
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
