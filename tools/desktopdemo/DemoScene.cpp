// DemoScene: a level-like scene made from engine data only, for looking at the desktop renderer.

#include "DemoScene.h"

#include <array>
#include <string>

#include "DemoArt.h"
#include "DemoDialog.h"
#include "DemoWater.h"
#include "MeshBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"

namespace demo {
namespace {

// Builds the whole demo scene in code when the scene registered under kName is loaded. Build
// places the camera first, because the scenery copies its angles, and then adds board, water,
// scenery, screen layer and sound. A cell is one unit wide, with columns along x and rows along z.
// kPath drives both the openings cut into the board and the water quads, so channel and water stay
// in step when the route changes.
constexpr int kCols = 5;
constexpr int kRows = 4;
// The cells the water visits, in order (column, row).
constexpr std::array<glm::ivec2, 7> kPath = {
    {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}}};

const glm::vec4 kStone{0.74f, 0.69f, 0.61f, 1.0f};
const glm::vec4 kWood{0.66f, 0.48f, 0.32f, 1.0f};
const glm::vec4 kChannelFloor{0.50f, 0.46f, 0.42f, 1.0f};

// Returns the open sides as bits: 1 is +row, 2 is +column, 4 is -row and 8 is -column; 0 means the
// cell is off the path. Cell (2, 1) comes after (1, 1), which sets 8, and before (2, 2), which
// sets 1, so it returns 9.
int Sides(int col, int row) {
    // Path cells open towards their neighbours on the path; the last one opens east.
    int sides = 0;
    for (std::size_t i = 0; i < kPath.size(); ++i) {
        if (kPath[i] != glm::ivec2(col, row))
            continue;
        const auto link = [&](glm::ivec2 other) {
            // Path neighbours must be one step apart along one axis. For a diagonal step the row
            // test would win and the column opening would be lost.
            const glm::ivec2 d = other - kPath[i];
            sides |= d.y > 0 ? 1 : d.x > 0 ? 2 : d.y < 0 ? 4 : 8;
        };
        // The first cell has no predecessor and opens west instead, as the inlet.
        if (i > 0)
            link(kPath[i - 1]);
        else
            sides |= 8;
        if (i + 1 < kPath.size())
            link(kPath[i + 1]);
        else
            sides |= 2;
    }
    return sides;
}

// Appends one cell to the shared board mesh: a solid block off the path, otherwise a floor with
// four corner posts and a wall on each closed side.
void AddPiece(MeshBuilder& board, int col, int row) {
    const glm::vec3 c(static_cast<float>(col), 0.0f, static_cast<float>(row));
    const int sides = Sides(col, row);
    const glm::vec4 wall = (col + row) % 3 == 0 ? kWood : kStone;
    // The base is 0.94 wide, which leaves a gap of 0.06 between neighbouring pieces.
    board.AddBox(c + glm::vec3(-0.47f, -0.35f, -0.47f), c + glm::vec3(0.47f, -0.1f, 0.47f),
                 sides ? kChannelFloor : wall);
    if (!sides) {
        board.AddBox(c + glm::vec3(-0.47f, -0.1f, -0.47f), c + glm::vec3(0.47f, 0.18f, 0.47f),
                     wall);
        return;
    }
    // Posts fill -0.47 .. -0.25 and 0.25 .. 0.47 on both axes, leaving a channel 0.5 wide between
    // them.
    for (float x : {-0.47f, 0.25f})
        for (float z : {-0.47f, 0.25f})
            board.AddBox(c + glm::vec3(x, -0.1f, z), c + glm::vec3(x + 0.22f, 0.18f, z + 0.22f),
                         wall);
    // The order must follow the bits from Sides: entry n is the wall for bit 1 << n, so +z, +x,
    // -z, -x.
    const std::array<std::pair<glm::vec3, glm::vec3>, 4> walls = {{
        {{-0.25f, -0.1f, 0.25f}, {0.25f, 0.18f, 0.47f}},
        {{0.25f, -0.1f, -0.25f}, {0.47f, 0.18f, 0.25f}},
        {{-0.25f, -0.1f, -0.47f}, {0.25f, 0.18f, -0.25f}},
        {{-0.47f, -0.1f, -0.25f}, {-0.25f, 0.18f, 0.25f}},
    }};
    // With sides 9, bits 0 and 3 are open, so only the +x and -z walls are built.
    for (int side = 0; side < 4; ++side)
        if (!(sides & (1 << side)))
            board.AddBox(c + walls[side].first, c + walls[side].second, wall);
}

// Returns the new object so that callers can adjust it or fetch its components, as the backdrop
// and the water do.
engine::GameObject& Show(engine::World& world, const char* name, std::shared_ptr<engine::Mesh> mesh,
                         std::shared_ptr<engine::Material> material) {
    engine::GameObject& o = world.CreateObject(name);
    o.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    o.AddComponent<engine::MeshRenderer>().sharedMaterial = std::move(material);
    return o;
}

void BuildBoardAndIsland(engine::World& world) {
    MeshBuilder board;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            AddPiece(board, col, row);
    auto pieces = std::make_shared<engine::Material>("Pieces", "piece");
    pieces->SetFloat("_LightAttenuation", 0.9f);
    pieces->SetFloat("_AO_Strength", 0.6f);
    Show(world, "Board", board.Take(), pieces).isStatic = true;

    MeshBuilder island;
    // The grass reaches up to -0.35, where the undersides of the pieces lie, and the soil box
    // below it starts at -0.6, where the grass ends.
    island.AddBox({-1.3f, -0.6f, -1.3f}, {kCols + 0.3f, -0.35f, kRows + 0.3f},
                  {0.48f, 0.70f, 0.36f, 1});
    island.AddBox({-1.1f, -2.6f, -1.1f}, {kCols + 0.1f, -0.6f, kRows + 0.1f},
                  {0.55f, 0.42f, 0.30f, 1});
    auto ground = std::make_shared<engine::Material>("Island", "island");
    ground->SetColor("_FogColorTop", {0.78f, 0.88f, 0.96f, 1});
    Show(world, "Island", island.Take(), ground);

    MeshBuilder sky;
    // The half axes of 120 make a face 240 units across. Their order turns the normal up towards
    // the camera, and y = -8 keeps it below the island, whose soil ends at -2.6.
    sky.AddFace({2, -8, 2}, {120, 0, 0}, {0, 0, -120}, glm::vec4(1));
    auto backdrop = std::make_shared<engine::Material>("Backdrop", "gradient");
    backdrop->SetColor("_ColorTop", {0.47f, 0.70f, 0.90f, 1});
    backdrop->SetColor("_ColorMid", {0.66f, 0.84f, 0.95f, 1});
    backdrop->SetColor("_ColorBot", {0.86f, 0.93f, 0.97f, 1});
    Show(world, "Backdrop", sky.Take(), backdrop)
        .GetComponent<engine::MeshRenderer>()
        ->castShadows = false;
}

void BuildWater(engine::World& world) {
    // One quad per path cell, in path order: DemoWater takes vertices four at a time and fills
    // them in that order. The quads start at its default floor height with alpha 0, so they stay
    // hidden until their turn.
    MeshBuilder surface;
    for (glm::ivec2 cell : kPath)
        surface.AddFace({cell.x, -0.2f, cell.y}, {0.49f, 0, 0}, {0, 0, -0.49f},
                        {0.25f, 0.58f, 0.92f, 0.0f});
    auto water = std::make_shared<engine::Material>("Water", "water");
    water->transparent = true;
    auto& o = Show(world, "Water", surface.Take(), water);
    // DemoWater rewrites heights and alpha in this mesh every frame.
    o.GetComponent<engine::MeshFilter>()->mesh->dynamic = true;
    // The component shares the mesh that the filter shows; without one its OnFrame does nothing.
    o.AddComponent<DemoWater>().mesh = o.GetComponent<engine::MeshFilter>()->mesh;

    MeshBuilder fall;
    // Hangs at the outer edge of the last path cell, at x = 4.5 and z = 3. It spans y from -3.1 to
    // 0.1, so its top meets the default brim height of the water.
    fall.AddFace({kCols - 0.5f, -1.5f, kRows - 1.0f}, {0, 0, 0.2f}, {0, 1.6f, 0},
                 {0.55f, 0.78f, 0.98f, 0.75f});
    auto fading = std::make_shared<engine::Material>("Waterfall", "water");
    fading->SetVector("_TransparencyY", {-3.0f, 2.5f, 0, 0});
    Show(world, "Waterfall", fall.Take(), fading);

    engine::GameObject& spray = world.CreateObject("Spray");
    spray.transform().localPosition = {kCols - 0.45f, 0.0f, kRows - 1.0f};
    auto& ps = spray.AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 70;
    ps.startLifetime = 0.8f;
    ps.startSpeed = 1.2f;
    ps.startSize = 0.16f;
    ps.direction = {1, -0.3f, 0};
    ps.spread = 0.5f;
    ps.gravity = {0, -6, 0};
    ps.emitBox = {0.05f, 0.05f, 0.35f};
    ps.startColor = {0.85f, 0.93f, 1.0f, 0.8f};
    ps.endSizeFactor = 2.0f;
    ps.playOnCreate = true;
}

void BuildScenery(engine::World& world, const engine::Camera& camera) {
    engine::GameObject& clouds = world.CreateObject("Clouds");
    clouds.transform().localPosition = {2, 1.5f, 1.5f};
    auto& ps = clouds.AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 2;
    ps.burst = 10;
    ps.startLifetime = 9;
    ps.startSpeed = 0.15f;
    ps.startSize = 2.6f;
    ps.emitBox = {16, 1, 11};
    ps.direction = {1, 0, 0};
    ps.startColor = {1, 1, 1, 0.45f};
    ps.endSizeFactor = 1.3f;
    ps.playOnCreate = true;

    // The bushes and the label are flat, so they take the camera's angles to face it squarely. The
    // camera must have been turned before this is read.
    const glm::vec3 facing = camera.transform().localEulerAngles();
    for (glm::vec3 at : {glm::vec3(-0.9f, -0.1f, 3.6f), glm::vec3(5.0f, -0.1f, -0.6f)}) {
        engine::GameObject& bush = world.CreateObject("Bush");
        bush.transform().localPosition = at;
        bush.transform().SetLocalEulerAngles(facing);
        bush.AddComponent<engine::SpriteRenderer>().sprite = DemoArt::Bush(64, 80);
    }
    engine::GameObject& label = world.CreateObject("Label");
    label.transform().localPosition = {2, 0.4f, -1.3f};
    label.transform().SetLocalEulerAngles(facing);
    auto& text = label.AddComponent<engine::TextLabel>();
    text.text = "恭喜过关";
    text.characterSize = 0.55f;
    text.color = {1, 1, 1, 1};
    text.bold = true;
}

// Creates a child of `parent` with both anchors on one point, so callers give a position relative
// to that point and a fixed size.
engine::GameObject& Rect(engine::World& world, const char* name, engine::Transform& parent,
                         glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.offset = offset;
    rect.size = size;
    return o;
}

void Text(engine::GameObject& o, const char* text, float size, glm::vec4 color) {
    auto& t = o.AddComponent<engine::ScreenText>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.bold = true;
}

void BuildScreenLayer(engine::World& world) {
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& bar = Rect(world, "Steps", canvas.transform(), {0.5f, 1}, {0, -50}, {260, 64});
    auto& barImage = bar.AddComponent<engine::Image>();
    barImage.color = {0.16f, 0.30f, 0.45f, 0.75f};
    barImage.cornerRadius = 32;
    Text(Rect(world, "StepsText", bar.transform(), {0.5f, 0.5f}, {0, 0}, {260, 64}), "Steps 7", 34,
         {1, 1, 1, 1});

    auto& dialog = Rect(world, "Dialog", canvas.transform(), {0.5f, 0.5f}, {0, -40}, {520, 300});
    // DemoDialog looks for the CanvasGroup on its own object, so both belong here. Alpha starts at
    // 0; with the default timing it is still 0 at 2.5 s, 0.5 at 2.8 s and 1 from 3.1 s on.
    dialog.AddComponent<engine::CanvasGroup>().alpha = 0;
    dialog.AddComponent<DemoDialog>();
    auto& panel = dialog.AddComponent<engine::Image>();
    panel.color = {1, 0.98f, 0.94f, 0.94f};
    panel.cornerRadius = 36;
    Text(Rect(world, "Title", dialog.transform(), {0.5f, 1}, {0, -60}, {480, 60}), "Level complete",
         44, {0.25f, 0.35f, 0.45f, 1});
    // The three images share one sprite, so the star is painted once.
    auto star = DemoArt::Star(96, 100);
    // Stars sit at x = -120, 0 and 120; the middle one is larger, 120 against 96, and 15 units
    // higher.
    for (int i = -1; i <= 1; ++i) {
        auto& s = Rect(world, "Star", dialog.transform(), {0.5f, 0.5f},
                       {i * 120.0f, i == 0 ? -10.0f : -25.0f}, glm::vec2(i == 0 ? 120 : 96));
        s.AddComponent<engine::Image>().sprite = star;
    }
    Text(Rect(world, "Next", dialog.transform(), {0.5f, 0}, {0, 40}, {300, 50}), "恭喜过关", 30,
         {0.35f, 0.55f, 0.30f, 1});
}

void BuildSound(engine::World& world) {
    engine::GameObject& music = world.CreateObject("Music");
    auto& source = music.AddComponent<engine::AudioSource>();
    source.clip = DemoArt::Chord(4.0f);
    source.loop = true;
    source.volume = 0.3f;
    // Clip, loop and volume are set before playback starts.
    source.Play();
    source.PlayOneShot(DemoArt::Drip(), 0.8f);
}

void Build(engine::World& world) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    // The rotation has to come before the position, which is worked out from forward().
    cameraObject.transform().SetLocalEulerAngles({52, 0, 0});
    // Cell centres lie on whole numbers, so the middle of a 5 by 4 board is (2, 0, 1.5).
    const glm::vec3 centre((kCols - 1) * 0.5f, 0.0f, (kRows - 1) * 0.5f);
    // Backs off 20 units along the view direction, which keeps the board's middle in the centre of
    // the picture. The size of the picture comes from orthographicSize, not from this distance.
    cameraObject.transform().localPosition = centre - cameraObject.transform().forward() * 20.0f;
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.orthographicSize = 3.4f;
    BuildBoardAndIsland(world);
    BuildWater(world);
    BuildScenery(world, camera);
    BuildScreenLayer(world);
    BuildSound(world);
}

}  // namespace

// Nothing is built here; Build runs when the scene is loaded. The callback keeps a reference to
// `world`, which must still exist then.
void DemoScene::Register(engine::World& world) {
    world.scenes().Register(kName, [&world](engine::Scene&) { Build(world); });
}

}  // namespace demo
