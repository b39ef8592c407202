// SceneryKeepOut: keeps a level's decorations clear of the level screen at every window shape.

#include "game/scenery/SceneryKeepOut.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/board/BoardBounds.h"
#include "game/flow/CameraMan.h"
#include "game/flow/LevelLoader.h"
#include "game/hud/LevelScreenLayout.h"

namespace aqueduct {
namespace {

// Works out, in screen pixels, where the board, the controls and the scenery will appear once the
// camera is at rest, and moves or hides scenery so that it covers none of the first two. OnCreate
// records each decoration's authored place; OnFrame then compares the window size with the last
// one handled and calls Arrange when it differs. Arrange cuts the channels first, because the
// pieces left on become obstacles, then steps each decoration to the nearest clear place, and last
// spreads the fillers over what ground is left. Every test is a comparison of rectangles made by
// projecting mesh bounds through one View.
constexpr float kHuge = std::numeric_limits<float>::max();

// An inside-out rectangle: the first point included sets both corners, and one that never receives
// a point overlaps nothing.
engine::ScreenRect::Rect Empty() {
    return {glm::vec2(kHuge), glm::vec2(-kHuge)};
}

void Include(engine::ScreenRect::Rect& r, glm::vec2 p) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
}

// A well-mixed number of a grid point (the finaliser of a 32-bit hash).
unsigned Mix(unsigned x) {
    // Unsigned arithmetic wraps, so the result is the same on every run. Zero stays zero, which
    // puts the grid's first point at the front of the order.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

engine::ScreenRect::Rect Widened(engine::ScreenRect::Rect r, float by) {
    r.min -= glm::vec2(by);
    r.max += glm::vec2(by);
    return r;
}

}  // namespace

// Depth along the view is dropped, with no perspective. A move in the world therefore shifts a
// picture by the same pixels wherever it starts, which lets Place and Fill slide a measured box
// instead of measuring it again at each try.
glm::vec2 SceneryKeepOut::View::Project(const glm::vec3& world) const {
    const glm::vec3 d = world - eye;
    return middle + glm::vec2(glm::dot(d, right), glm::dot(d, up)) * pixelsPerUnit;
}

void SceneryKeepOut::OnCreate() {
    // Kept index for index with the decorations, so an empty slot still gets an entry. This has to
    // happen before the first Arrange moves anything.
    homes_.clear();
    for (const auto& decoration : decorations)
        homes_.push_back(decoration ? decoration->transform().localPosition : glm::vec3(0.0f));
}

void SceneryKeepOut::OnFrame() {
    const engine::Application& app = engine::World::Current().app();
    if (app.screenWidth != arrangedWidth_ || app.screenHeight != arrangedHeight_)
        Arrange();
}

// The level view the camera comes to rest in: the director's home, framed to the board.
bool SceneryKeepOut::RestingView(View& view) {
    const engine::Camera* camera = engine::Camera::main();
    const CameraMan* director = camera ? camera->GetComponent<CameraMan>() : nullptr;
    if (!director)
        return false;
    const engine::Application& app = engine::World::Current().app();
    const glm::quat rotation = camera->transform().rotation();
    // The position is the director's home, not where the camera is now, so a camera on the move
    // does not disturb the layout. The rotation is the camera's present one.
    view.eye = director->startCameraPos;
    view.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    view.up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    view.middle =
        0.5f * glm::vec2(static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
    const float size = director->LevelViewSize();
    // The view size is half the window's height in world units: at 1080 pixels and a size of 6,
    // one unit is 540 / 6 = 90 pixels. The fallback avoids a division by zero.
    view.pixelsPerUnit = size > 0.0f ? 0.5f * static_cast<float>(app.screenHeight) / size : 1.0f;
    return true;
}

bool SceneryKeepOut::Overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool SceneryKeepOut::BoxOf(const engine::GameObject& object, const View& view, Rect& box) {
    // Inactive objects are skipped below, so callers switch an object on before measuring it. When
    // nothing visible is found the box stays inside out and the result is false.
    box = Empty();
    bool any = false;
    for (engine::MeshFilter* filter : object.GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter->gameObject().activeInHierarchy() || !filter->mesh ||
            filter->mesh->vertices.empty())
            continue;
        glm::vec3 lo(kHuge), hi(-kHuge);
        for (const glm::vec3& v : filter->mesh->vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        // Only the eight corners of the mesh's local bounds are projected. For a turned mesh the
        // box may be larger than the picture, but not smaller.
        const BoardBounds::Box local{lo, hi};
        for (int i = 0; i < 8; ++i)
            Include(box, view.Project(filter->transform().TransformPoint(local.Corner(i))));
        any = true;
    }
    return any;
}

// The screen's controls and counters, the board with its source and exit, and the channels,
// each with the level screen's gap round it.
std::vector<SceneryKeepOut::Rect> SceneryKeepOut::Obstacles(const View& view) const {
    const engine::Application& app = engine::World::Current().app();
    const float gap =
        LevelScreenLayout::kGap * engine::ScreenRect::ScaleFor(app.screenWidth, app.screenHeight);
    std::vector<Rect> obstacles;
    for (const Rect& control : LevelScreenLayout::ReservedRects(app.screenWidth, app.screenHeight))
        obstacles.push_back(Widened(control, gap));
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (const auto level = loader ? loader->Level() : nullptr) {
        const BoardBounds::Box board = BoardBounds::Whole(*level);
        Rect r = Empty();
        for (int i = 0; i < 8; ++i)
            Include(r, view.Project(board.Corner(i)));
        obstacles.push_back(Widened(r, gap));
    }
    for (const auto& channel : channels)
        for (const auto& piece : channel) {
            Rect r;
            // Pieces that CutChannels switched off do not count, so it has to run before this.
            if (piece && piece->activeSelf() && BoxOf(*piece, view, r))
                obstacles.push_back(Widened(r, gap));
        }
    return obstacles;
}

void SceneryKeepOut::CutChannels(const View& view, const std::vector<Rect>& controls) {
    for (const auto& channel : channels) {
        // Once one piece touches a control, it and every later piece of that channel go off, so
        // the channel ends there instead of showing a hole. The order of pieces in the list
        // matters.
        bool open = true;
        for (const auto& ref : channel) {
            engine::GameObject* piece = ref.get();
            if (!piece)
                continue;
            // Switched on first because BoxOf ignores inactive objects; this also brings back
            // pieces cut at an earlier window size.
            piece->SetActive(true);
            Rect box;
            if (open && BoxOf(*piece, view, box))
                open = std::none_of(controls.begin(), controls.end(),
                                    [&](const Rect& control) { return Overlaps(box, control); });
            piece->SetActive(open);
        }
    }
}

bool SceneryKeepOut::Clear(const Rect& box, const std::vector<Rect>& obstacles,
                           const Rect& screen) const {
    if (box.min.x < screen.min.x || box.min.y < screen.min.y || box.max.x > screen.max.x ||
        box.max.y > screen.max.y)
        return false;
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Rect& obstacle) { return Overlaps(box, obstacle); });
}

// The steps a decoration may take on the ground (x, z), nearest first: every point of a fine
// grid within its reach.
const std::vector<glm::vec3>& Steps() {
    // Built on the first call and reused for every decoration and window size.
    static const std::vector<glm::vec3> steps = [] {
        std::vector<glm::vec3> all;
        const int reach = static_cast<int>(SceneryKeepOut::kReach / SceneryKeepOut::kStep);
        for (int z = -reach; z <= reach; ++z)
            for (int x = -reach; x <= reach; ++x) {
                const glm::vec3 step = SceneryKeepOut::kStep * glm::vec3(x, 0, z);
                if (glm::length(step) <= SceneryKeepOut::kReach)
                    all.push_back(step);
            }
        // The zero step sorts first, so a decoration that is clear at home stays there. The stable
        // sort keeps steps of equal length in grid order, so ties always fall the same way.
        std::stable_sort(all.begin(), all.end(), [](const glm::vec3& a, const glm::vec3& b) {
            return glm::dot(a, a) < glm::dot(b, b);
        });
        return all;
    }();
    return steps;
}

// The nearest step from the decoration's place at which it stands clear.
void SceneryKeepOut::Place(std::size_t index, const View& view, const std::vector<Rect>& obstacles,
                           const Rect& screen) {
    engine::GameObject* object = decorations[index].get();
    if (!object)
        return;
    object->SetActive(true);
    engine::Transform& placed = object->transform();
    // Each arrangement starts again from the authored place, so moves do not add up over several
    // resizes. A decoration without a visible mesh stays here, switched on.
    placed.localPosition = homes_[index];
    Rect home;
    if (!BoxOf(*object, view, home))
        return;
    const engine::Transform* parent = placed.parent();
    for (const glm::vec3& step : Steps()) {
        // The step is added to the local position, so it runs along the parent's axes and must be
        // turned into the world's before it is projected.
        const glm::vec3 world = parent ? parent->TransformDirection(step) : step;
        const glm::vec2 shift =
            view.Project(placed.position() + world) - view.Project(placed.position());
        if (Clear({home.min + shift, home.max + shift}, obstacles, screen)) {
            placed.localPosition = homes_[index] + step;
            return;
        }
    }
    // No step within reach is clear. The next arrangement switches the decoration on again and
    // retries.
    object->SetActive(false);
}

// The points of a grid over the ground the view shows, each stepped off its place, in an order
// that scatters them (a fixed mix of their grid numbers, so every run lays them alike).
std::vector<glm::vec3> SceneryKeepOut::FillerSpots(const View& view) const {
    const engine::Application& app = engine::World::Current().app();
    glm::vec2 lo(kHuge), hi(-kHuge);
    const glm::vec3 forward = glm::cross(view.right, view.up);
    for (const glm::vec2 corner :
         {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 0.0f)}) {
        const glm::vec2 offset = (corner * glm::vec2(static_cast<float>(app.screenWidth),
                                                     static_cast<float>(app.screenHeight)) -
                                  view.middle) /
                                 view.pixelsPerUnit;
        const glm::vec3 onScreen = view.eye + view.right * offset.x + view.up * offset.y;
        // Follows the view line through a window corner to the ground at y = 0. From y = 10 with
        // forward.y = -0.5, along is 20, and 10 - 0.5 * 20 = 0. A negative distance works too, so
        // the sign of forward does not matter; a level view never meets the ground and keeps the
        // corner itself.
        const float along = forward.y != 0.0f ? -onScreen.y / forward.y : 0.0f;
        const glm::vec3 ground = onScreen + forward * along;
        lo = glm::min(lo, glm::vec2(ground.x, ground.z));
        hi = glm::max(hi, glm::vec2(ground.x, ground.z));
    }
    struct Spot {
        unsigned order;
        glm::vec3 at;
    };
    std::vector<Spot> spots;
    const int columns = static_cast<int>((hi.x - lo.x) / kFillerSpacing);
    const int rows = static_cast<int>((hi.y - lo.y) / kFillerSpacing);
    // At 400 or more rows or columns the loops do not run at all and no spots result; the grid is
    // not shortened to fit.
    for (int row = 0; row <= rows && rows < 400; ++row)
        for (int column = 0; column <= columns && columns < 400; ++column) {
            // Columns stay below 1024, so each grid point has its own number: row 2, column 3
            // gives 2051.
            const unsigned mix =
                Mix(static_cast<unsigned>(row) * 1024u + static_cast<unsigned>(column));
            // A step off the grid's point, so that the fillers never stand in rows.
            const glm::vec2 jitter{static_cast<float>(mix & 0xFFu) / 255.0f - 0.5f,
                                   static_cast<float>((mix >> 8) & 0xFFu) / 255.0f - 0.5f};
            // The jitter reaches 0.35 of the spacing either way, so neighbours in a row stay at
            // least 0.3 of it apart. It uses the low 16 bits of the mix and the order uses the
            // bits above them.
            const glm::vec2 p = lo + kFillerSpacing * (glm::vec2(column, row) + 0.7f * jitter);
            spots.push_back({mix >> 16, {p.x, 0.0f, p.y}});
        }
    std::stable_sort(spots.begin(), spots.end(),
                     [](const Spot& a, const Spot& b) { return a.order < b.order; });
    std::vector<glm::vec3> points;
    for (const Spot& spot : spots)
        points.push_back(spot.at);
    return points;
}

// Each filler takes the first free spot that it fits; one too large for every spot left stays
// off and leaves the spots to the next.
void SceneryKeepOut::Fill(const View& view, std::vector<Rect> taken, const Rect& screen) {
    // The obstacle list is taken by value because each filler placed is added to it. Earlier
    // fillers get the first choice of spots.
    const std::vector<glm::vec3> spots = FillerSpots(view);
    std::vector<bool> used(spots.size(), false);
    for (const auto& ref : fillers) {
        engine::GameObject* filler = ref.get();
        if (!filler)
            continue;
        filler->SetActive(true);
        engine::Transform& placed = filler->transform();
        Rect box;
        bool standing = false;
        if (BoxOf(*filler, view, box)) {
            // The shift is measured from wherever the filler stands now, so its place from an
            // earlier arrangement needs no reset.
            const glm::vec2 at = view.Project(placed.position());
            for (std::size_t i = 0; i < spots.size() && !standing; ++i) {
                const glm::vec2 shift = view.Project(spots[i]) - at;
                const Rect moved{box.min + shift, box.max + shift};
                if (used[i] || !Clear(moved, taken, screen))
                    continue;
                placed.SetPosition(spots[i]);
                // Room round each filler, so that they stand apart.
                taken.push_back(Widened(moved, 0.35f * (moved.max.x - moved.min.x)));
                used[i] = true;
                standing = true;
            }
        }
        if (!standing)
            filler->SetActive(false);
    }
}

void SceneryKeepOut::Arrange() {
    const engine::Application& app = engine::World::Current().app();
    // Noted before the checks below, so OnFrame calls this once for each change of size and not on
    // every frame.
    arrangedWidth_ = app.screenWidth;
    arrangedHeight_ = app.screenHeight;
    View view;
    // Place reads the homes by decoration index, so lists of different lengths stop the
    // arrangement before anything is moved.
    if (!RestingView(view) || homes_.size() != decorations.size())
        return;
    CutChannels(view, LevelScreenLayout::ReservedRects(app.screenWidth, app.screenHeight));
    std::vector<Rect> obstacles = Obstacles(view);
    const float gap =
        LevelScreenLayout::kGap * engine::ScreenRect::ScaleFor(app.screenWidth, app.screenHeight);
    // The window less the gap on each side: 1920 by 1080 with a gap of 20 leaves (20, 20) to
    // (1900, 1060).
    const Rect screen{
        glm::vec2(gap),
        glm::vec2(static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)) - gap};
    for (std::size_t i = 0; i < decorations.size(); ++i)
        Place(i, view, obstacles, screen);
    // Decorations join the obstacles only after all are placed, so they are tested against the
    // board, controls and channels but not against each other. Fillers then avoid those still
    // showing.
    for (const auto& decoration : decorations) {
        Rect box;
        if (decoration && decoration->activeInHierarchy() && BoxOf(*decoration, view, box))
            obstacles.push_back(box);
    }
    Fill(view, std::move(obstacles), screen);
}

}  // namespace aqueduct
