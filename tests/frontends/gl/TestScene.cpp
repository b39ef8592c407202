// TestScene: a small scene of its own for the desktop renderer's tests.

#include "TestScene.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"

namespace desktop::testing {
namespace {

// Builds a world in code and loads it as a registered scene, so that renderer tests start from
// known content. Meshes are put together face by face from a centre and two half edges, then hung
// on objects with a material. The constructor makes the box mesh first, registers the builder,
// loads the scene, which fills in the object pointers, and then runs one frame. The builder reads
// the box mesh, so the mesh has to exist before the load.
void AddFace(engine::Mesh& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 color) {
    // Indices count from the vertices already in the mesh, so faces can be appended: the box's
    // second face starts at 4 and adds 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // The order of u and v decides which way the face looks: u along +x with v along -z gives a
    // normal along +y. Neither may be zero or parallel to the other, as a zero cross product has
    // no direction.
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    // The corners go round the rim in order, so both triangles wind the same way. Faces do not
    // share corners, which lets each keep a flat normal.
    for (glm::vec2 k : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        m.vertices.push_back(centre + u * k.x + v * k.y);
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Mesh and material come by value and are moved into the components, so callers keep their own
// share. The ground and the box use one material this way.
engine::GameObject& MeshObject(engine::World& world, const char* name,
                               std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, glm::vec3 at) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().localPosition = at;
    o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<engine::MeshRenderer>().sharedMaterial = std::move(material);
    return o;
}

std::shared_ptr<engine::Sprite> Checker() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = 8;
    sprite->pixelsPerUnit = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Pixels with an even x + y are dark: (0, 0) gets 30 and (1, 0) gets 255. Blue stays
            // 0, which makes the squares yellow.
            const std::uint8_t v = ((x + y) % 2) ? 255 : 30;
            sprite->rgba.insert(sprite->rgba.end(), {v, v, 0, 255});
        }
    return sprite;
}

void BuildScreenLayer(engine::World& world) {
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& image = world.CreateObject("Corner", &canvas.transform());
    auto& rect = image.AddComponent<engine::ScreenRect>();
    // Anchors and pivot at zero pin the image's own corner to the screen's corner, so it covers
    // the first 160 by 120 units from there.
    rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
    rect.pivot = glm::vec2(0.0f);
    rect.size = {160, 120};
    image.AddComponent<engine::Image>().color = {1, 0, 1, 1};
    engine::GameObject& text = world.CreateObject("Title", &canvas.transform());
    auto& textRect = text.AddComponent<engine::ScreenRect>();
    textRect.anchorMin = textRect.anchorMax = glm::vec2(0.5f, 0.9f);
    textRect.size = {600, 80};
    auto& screenText = text.AddComponent<engine::ScreenText>();
    screenText.text = "Level 1";
    screenText.fontSize = 60;
}

void BuildWorld(TestScene& s) {
    engine::World& world = s.world;
    engine::GameObject& camera = world.CreateObject("Main Camera");
    // Five up and five back match the 45 degree tilt, so the view centres on the origin.
    camera.transform().localPosition = {0, 5, -5};
    camera.transform().SetLocalEulerAngles({45, 0, 0});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.isMain = true;
    cam.orthographicSize = 3;
    auto lit = std::make_shared<engine::Material>("Piece", "standard");
    lit->SetFloat("_LightAttenuation", 1.0f);
    MeshObject(world, "Ground", MakeQuad(4, {0.3f, 0.7f, 0.3f, 1}), lit, {0, 0, 0});
    // The box is 0.5 high from its centre, so at y 0.5 it stands exactly on the ground. The mesh
    // stays shared with s.box.
    s.boxObject = &MeshObject(world, "Box", s.box, lit, {-1, 0.5f, 0});
    auto water = std::make_shared<engine::Material>("Water", "water");
    water->transparent = true;
    MeshObject(world, "Water", MakeQuad(1, {0.2f, 0.4f, 1, 0.5f}), water, {1.5f, 0.2f, -1});
    engine::GameObject& sprite = world.CreateObject("Sprite");
    sprite.transform().localPosition = {1.5f, 0.5f, 1.5f};
    sprite.AddComponent<engine::SpriteRenderer>().sprite = Checker();
    s.label = &world.CreateObject("Label");
    s.label->transform().localPosition = {0, 1.5f, 1};
    auto& label = s.label->AddComponent<engine::TextLabel>();
    label.text = "恭喜过关";
    label.characterSize = 0.6f;
    engine::GameObject& spray = world.CreateObject("Spray");
    spray.transform().localPosition = {-2, 1, -1};
    auto& particles = spray.AddComponent<engine::ParticleSystem>();
    particles.burst = 30;
    particles.emitBox = {1, 1, 1};
    particles.startLifetime = 5;
    particles.Play();
    BuildScreenLayer(world);
}

}  // namespace

// h holds half sizes, and all three must be above zero. Each face swaps or negates its edges so
// that the normal points outwards, which gives 24 vertices and 36 indices.
std::shared_ptr<engine::Mesh> MakeBox(glm::vec3 h, glm::vec4 color) {
    auto m = std::make_shared<engine::Mesh>();
    AddFace(*m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, color);
    AddFace(*m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, color);
    AddFace(*m, {0, 0, -h.z}, {-h.x, 0, 0}, {0, h.y, 0}, color);
    AddFace(*m, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0}, color);
    AddFace(*m, {h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, color);
    AddFace(*m, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, color);
    return m;
}

std::shared_ptr<engine::Mesh> MakeQuad(float half, glm::vec4 color) {
    auto m = std::make_shared<engine::Mesh>();
    AddFace(*m, {0, 0, 0}, {half, 0, 0}, {0, 0, -half}, color);
    return m;
}

TestScene::TestScene() : box(MakeBox({0.5f, 0.5f, 0.5f}, {0.85f, 0.2f, 0.15f, 1})) {
    // The builder captures this, so the scene must stay at the address where it was constructed.
    world.scenes().Register("RenderTest", [this](engine::Scene&) { BuildWorld(*this); });
    world.scenes().LoadSceneNow("RenderTest");
    Step();
}

}  // namespace desktop::testing
