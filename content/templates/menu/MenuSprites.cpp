// MenuSprites: the menu's pictures, drawn by code.

#include "content/templates/menu/MenuSprites.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "content/templates/menu/DigitFont.h"
#include "content/templates/menu/SpritePainter.h"
#include "content/templates/menu/ToolIcons.h"

namespace aqueduct::menu {
namespace {

// Turns resource names into pictures and back. The public getters build a name and pass it to
// Named, which looks in a locked map and on a miss calls Make. Make matches the name against the
// known patterns and returns a sprite holding a painting closure, or null when nothing matches.
// The closure later calls one of the Paint functions, which layer shapes from back to front, so
// the order of their calls decides what covers what. Names are the only link between the two
// halves, so a change to a name's form must be made both where it is built and in Make.
constexpr int kBadgePixels = 96;
constexpr int kIconPixels = 96;
// Level indices count from zero and the badge shows index + 1, so the highest accepted index is
// 998, drawn as "999".
constexpr int kMaxLevels = 999;  // numbers up to three digits fit on a badge

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kShade{0.05f, 0.12f, 0.2f, 0.28f};
const glm::vec4 kWater{0.16f, 0.52f, 0.86f, 1.0f};
const glm::vec4 kDeepWater{0.08f, 0.33f, 0.62f, 1.0f};
const glm::vec4 kStone{0.82f, 0.84f, 0.86f, 1.0f};
const glm::vec4 kStoneDark{0.5f, 0.53f, 0.57f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
const glm::vec4 kGoldEdge{0.78f, 0.5f, 0.08f, 1.0f};

// Indexed by the value of BadgeLook, both when a name is built and when Make casts the index back,
// so the order must match the enum.
constexpr std::array<const char*, 3> kLookNames{"Open", "Passed", "Locked"};
// Indexed by the value of Icon in the same way; a new icon needs its name at the matching position
// here and a case in PaintIcon.
constexpr std::array<const char*, 11> kIconNames{"Prev",    "Next",  "MusicOn", "MusicOff",
                                                 "Rate",    "Cloud", "Privacy", "Undo",
                                                 "Restart", "Hint",  "Settings"};

// Reads the whole rest of the text after the prefix as a non-negative number. "Menu/Stars_2" with
// prefix "Menu/Stars_" gives 2; a different prefix, an empty rest, trailing characters such as
// "2x", a negative number or one too large for int all give nothing.
std::optional<int> NumberAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return std::nullopt;
    text.remove_prefix(prefix.size());
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is not a digit, so the end pointer must
    // be compared as well as the error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Three discs from back to front. The shade sits 3 pixels lower and is one pixel larger, so it
// shows mainly below the rim; the face leaves 43 - 35 = 8 pixels of rim visible.
void Badge(SpritePainter& p, const glm::vec4& face, const glm::vec4& rim) {
    const glm::vec2 c{kBadgePixels * 0.5f, kBadgePixels * 0.5f};
    p.Circle(c + glm::vec2(0.0f, -3.0f), 44.0f, kShade);
    p.Circle(c, 43.0f, rim);
    p.Circle(c, 35.0f, face);
}

// A chevron of two strokes that meet at the tip, 12 pixels to the right of the centre. For the
// left arrow s = -1 mirrors each x offset, which moves the tip to -12 and keeps the heights.
void Arrow(SpritePainter& p, bool left, const glm::vec4& colour) {
    const float s = left ? -1.0f : 1.0f;
    const glm::vec2 c{kIconPixels * 0.5f, kIconPixels * 0.5f};
    p.Stroke(c + glm::vec2(-12.0f * s, 22.0f), c + glm::vec2(12.0f * s, 0.0f), 14.0f, colour);
    p.Stroke(c + glm::vec2(12.0f * s, 0.0f), c + glm::vec2(-12.0f * s, -22.0f), 14.0f, colour);
}

void Note(SpritePainter& p, const glm::vec4& colour, bool crossed) {
    const glm::vec2 c{kIconPixels * 0.5f, kIconPixels * 0.5f};
    p.Circle(c + glm::vec2(-12.0f, -14.0f), 9.0f, colour);
    p.Circle(c + glm::vec2(14.0f, -8.0f), 9.0f, colour);
    // Each stem overlaps the right side of its note head: the first head reaches x = -12 + 9 = -3,
    // and the stem covers -7 to -2. The thicker beam below then joins the two stem tops.
    p.Stroke(c + glm::vec2(-4.5f, -14.0f), c + glm::vec2(-4.5f, 20.0f), 5.0f, colour);
    p.Stroke(c + glm::vec2(21.5f, -8.0f), c + glm::vec2(21.5f, 26.0f), 5.0f, colour);
    p.Stroke(c + glm::vec2(-4.5f, 20.0f), c + glm::vec2(21.5f, 26.0f), 9.0f, colour);
    if (crossed)
        p.Stroke(c + glm::vec2(-26.0f, 26.0f), c + glm::vec2(26.0f, -26.0f), 7.0f,
                 {0.85f, 0.25f, 0.2f, 1.0f});
}

void Cloud(SpritePainter& p, const glm::vec4& colour) {
    const glm::vec2 c{kIconPixels * 0.5f, kIconPixels * 0.5f};
    p.Circle(c + glm::vec2(-14.0f, -4.0f), 13.0f, colour);
    p.Circle(c + glm::vec2(3.0f, 6.0f), 17.0f, colour);
    p.Circle(c + glm::vec2(18.0f, -5.0f), 12.0f, colour);
    // Fills the gap beneath the three puffs and gives the cloud a flat base. Its lower edge at -17
    // is the lowest point of both outer circles: -4 - 13 and -5 - 12.
    p.Polygon({c + glm::vec2(-14.0f, -17.0f), c + glm::vec2(18.0f, -17.0f),
               c + glm::vec2(18.0f, -4.0f), c + glm::vec2(-14.0f, -4.0f)},
              colour);
    // An arrow up into the cloud: progress goes to the cloud and comes back.
    const glm::vec4 arrow{kDeepWater};
    p.Stroke(c + glm::vec2(2.0f, -12.0f), c + glm::vec2(2.0f, 8.0f), 5.0f, arrow);
    p.Polygon({c + glm::vec2(-7.0f, 4.0f), c + glm::vec2(11.0f, 4.0f), c + glm::vec2(2.0f, 14.0f)},
              arrow);
}

void Shield(SpritePainter& p, const glm::vec4& colour) {
    const glm::vec2 c{kIconPixels * 0.5f, kIconPixels * 0.5f};
    p.Polygon(
        {c + glm::vec2(-18.0f, 20.0f), c + glm::vec2(0.0f, 26.0f), c + glm::vec2(18.0f, 20.0f),
         c + glm::vec2(16.0f, -6.0f), c + glm::vec2(0.0f, -24.0f), c + glm::vec2(-16.0f, -6.0f)},
        colour);
}

// Open: a white face in a water-blue rim, blue number. Passed: a blue face, white number.
// Locked: a pale stone face with a darker number (the button tints it grey as well).
void PaintBadge(SpritePainter& p, int level, MenuSprites::BadgeLook look) {
    const glm::vec2 c{kBadgePixels * 0.5f, kBadgePixels * 0.5f};
    // The index counts from zero while players see numbers from one: level 0 is painted as "1",
    // though its resource name still ends in "_0".
    const std::string number = std::to_string(level + 1);
    switch (look) {
        case MenuSprites::BadgeLook::Open:
            Badge(p, kWhite, kWater);
            DigitFont::Draw(p, number, c, 34.0f, kDeepWater);
            break;
        case MenuSprites::BadgeLook::Passed:
            Badge(p, kWater, kWhite);
            DigitFont::Draw(p, number, c, 34.0f, kWhite);
            break;
        case MenuSprites::BadgeLook::Locked:
            Badge(p, kStone, kStoneDark);
            DigitFont::Draw(p, number, c, 34.0f, kStoneDark);
            break;
    }
}

constexpr int kStarsPixelsWide = 120, kStarsPixelsHigh = 44;

// Paints three stars, of which the first `count` are gold and the others translucent grey. With
// count = 2, i = 0 and 1 are earned and i = 2 is not. Each is a large star for the edge with a
// smaller one on top for the face.
void PaintStars(SpritePainter& p, int count) {
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 20, 60 and 100, so each star has a 40-pixel share of the 120-pixel
        // width. The middle one is 4 pixels higher, and its tip at 24 + 19 = 43 still fits under
        // the height of 44.
        const glm::vec2 centre{20.0f + 40.0f * i, i == 1 ? 24.0f : 20.0f};
        const bool earned = i < count;
        p.Polygon(SpritePainter::StarCorners(centre, 19.0f, 8.5f),
                  earned ? kGoldEdge : glm::vec4(0.2f, 0.25f, 0.3f, 0.35f));
        p.Polygon(SpritePainter::StarCorners(centre + glm::vec2(0.0f, 0.8f), 14.5f, 6.5f),
                  earned ? kGold : glm::vec4(0.9f, 0.92f, 0.95f, 0.5f));
    }
}

constexpr int kDialogStarPixels = 128;

// The edge, the face and a small highlight towards the upper left are painted in that order, since
// each lies within the one before and would be hidden if painted earlier.
void PaintDialogStar(SpritePainter& p) {
    const glm::vec2 centre{64.0f, 62.0f};
    p.Polygon(SpritePainter::StarCorners(centre, 62.0f, 27.0f), kGoldEdge);
    p.Polygon(SpritePainter::StarCorners(centre + glm::vec2(0.0f, 2.5f), 50.0f, 22.0f), kGold);
    p.Polygon(SpritePainter::StarCorners(centre + glm::vec2(-6.0f, 10.0f), 18.0f, 8.0f),
              {1.0f, 0.93f, 0.6f, 1.0f});
}

// A path piece one unit long, drawn along x: stepping stones for the path not yet walked, a
// full channel of water for the walked one. The segment's tint gives it its final colour.
constexpr int kLinePixelsWide = 64, kLinePixelsHigh = 16;

void PaintPathLine(SpritePainter& p, bool walked) {
    if (walked) {
        // The round ends extend 5 pixels past the end points, to -1 and 65, so the channel fills
        // the full 64-pixel width and pieces laid end to end join up. The overhang is clipped by
        // the painter.
        p.Stroke({4.0f, 8.0f}, {60.0f, 8.0f}, 10.0f, {0.75f, 0.9f, 1.0f, 1.0f});
        p.Stroke({4.0f, 8.0f}, {60.0f, 8.0f}, 5.0f, {0.3f, 0.65f, 0.95f, 1.0f});
    } else {
        // Stones at x = 8, 24, 40 and 56 leave half a step free at both ends, so the 16-pixel
        // spacing continues from one piece to the next.
        for (int i = 0; i < 4; ++i)
            p.Circle({8.0f + 16.0f * i, 8.0f}, 4.5f, {1.0f, 1.0f, 1.0f, 0.85f});
    }
}

// Paints the round button first and the symbol over it. Pressing changes only the face and the ink
// colour; the symbols with their own colours, the star and the cloud, look the same in both
// states.
void PaintIcon(SpritePainter& p, MenuSprites::Icon icon, bool pressed) {
    using Icon = MenuSprites::Icon;
    const glm::vec2 c{kIconPixels * 0.5f, kIconPixels * 0.5f};
    p.Circle(c + glm::vec2(0.0f, -3.0f), 44.0f, kShade);
    p.Circle(c, 43.0f, pressed ? glm::vec4(0.85f, 0.93f, 1.0f, 1.0f) : kWhite);
    p.Ring(c, 36.0f, 43.0f, kWater);
    const glm::vec4 ink = pressed ? kWater : kDeepWater;
    switch (icon) {
        case Icon::Prev:
            Arrow(p, true, ink);
            break;
        case Icon::Next:
            Arrow(p, false, ink);
            break;
        case Icon::MusicOn:
            Note(p, ink, false);
            break;
        case Icon::MusicOff:
            Note(p, ink, true);
            break;
        case Icon::Rate:
            p.Polygon(SpritePainter::StarCorners(c + glm::vec2(0.0f, 1.0f), 27.0f, 12.0f),
                      kGoldEdge);
            p.Polygon(SpritePainter::StarCorners(c + glm::vec2(0.0f, 2.0f), 21.0f, 9.5f), kGold);
            break;
        case Icon::Cloud:
            Cloud(p, {0.7f, 0.85f, 1.0f, 1.0f});
            break;
        case Icon::Privacy:
            Shield(p, ink);
            break;
        case Icon::Undo:
            ToolIcons::Undo(p, c, ink);
            break;
        case Icon::Restart:
            ToolIcons::Restart(p, c, ink);
            break;
        case Icon::Hint:
            ToolIcons::Hint(p, c, ink);
            break;
        case Icon::Settings:
            ToolIcons::Settings(p, c, ink);
            break;
    }
}

// Four rounded corners of a square, bright enough to read over water, stone and grass.
void PaintCursorFrame(SpritePainter& p) {
    const glm::vec4 edge{1.0f, 0.85f, 0.25f, 1.0f};
    const glm::vec4 shade{0.25f, 0.15f, 0.0f, 0.55f};
    // The wide dark pass must come first: the 6-pixel bright lines then cover the middle of the
    // 10-pixel dark ones and leave a 2-pixel outline on each side.
    for (const glm::vec4& colour : {shade, edge}) {
        const float w = colour == shade ? 10.0f : 6.0f;
        for (float x : {8.0f, 88.0f})
            for (float y : {8.0f, 88.0f}) {
                // Both arms of a corner run inwards: from x = 8 the arm ends at 30, from x = 88 it
                // ends at 66, which leaves the middle of each side open.
                const float dx = x < 48.0f ? 22.0f : -22.0f, dy = y < 48.0f ? 22.0f : -22.0f;
                p.Stroke({x, y}, {x + dx, y}, w, colour);
                p.Stroke({x, y}, {x, y + dy}, w, colour);
            }
    }
}

void PaintSignSymbol(SpritePainter& p, MenuSprites::Sign sign) {
    const glm::vec2 c{kIconPixels * 0.5f, kIconPixels * 0.5f};
    if (sign == MenuSprites::Sign::Water)
        ToolIcons::Drop(p, c, kDeepWater);
    else
        ToolIcons::Turn(p, c, {0.3f, 0.22f, 0.1f, 1.0f});
}

// The picture a name stands for, its pixels still to be painted; none for other names.
std::shared_ptr<engine::Sprite> Make(std::string_view path) {
    // The sprite keeps its name beyond this call, while `path` only views the caller's text, so a
    // copy is made. For the same reason the closures below capture numbers and flags worked out
    // now, not the path.
    const std::string name(path);
    // The prefix holds the look's name, so at most one look can match. A level of 999 or more
    // fails the test for its look, matches none of the later patterns and ends as null.
    for (std::size_t look = 0; look < kLookNames.size(); ++look)
        if (auto level = NumberAfter(path, std::string("Menu/Level/") + kLookNames[look] + "_");
            level && *level < kMaxLevels)
            return SpritePainter::Later(name, kBadgePixels, kBadgePixels, MenuSprites::kBadgeSize,
                                        [level = *level, look](SpritePainter& p) {
                                            PaintBadge(p, level,
                                                       static_cast<MenuSprites::BadgeLook>(look));
                                        });
    if (auto count = NumberAfter(path, "Menu/Stars_"); count && *count >= 1 && *count <= 3)
        return SpritePainter::Later(name, kStarsPixelsWide, kStarsPixelsHigh,
                                    MenuSprites::kStarsWidth,
                                    [count = *count](SpritePainter& p) { PaintStars(p, count); });
    if (path == "Menu/Line_0" || path == "Menu/Line_1")
        return SpritePainter::Later(
            name, kLinePixelsWide, kLinePixelsHigh, MenuSprites::kLineLength,
            [walked = path == "Menu/Line_1"](SpritePainter& p) { PaintPathLine(p, walked); });
    if (path == "Dialog/Star")
        return SpritePainter::Later(name, kDialogStarPixels, kDialogStarPixels, 1.0f,
                                    PaintDialogStar);
    if (path == "Cursor/Frame")
        return SpritePainter::Later(name, kIconPixels, kIconPixels, 1.0f, PaintCursorFrame);
    if (path == "Signs/Drop" || path == "Signs/Turn")
        return SpritePainter::Later(
            name, kIconPixels, kIconPixels, MenuSprites::kSignWidth,
            [drop = path == "Signs/Drop"](SpritePainter& p) {
                PaintSignSymbol(p, drop ? MenuSprites::Sign::Water : MenuSprites::Sign::Turns);
            });
    // Compares against the names IconName itself produces, so the lookup cannot drift from the
    // naming. It builds up to 22 strings, but Named does this only once for each distinct name.
    for (std::size_t icon = 0; icon < kIconNames.size(); ++icon)
        for (bool pressed : {false, true})
            if (path == MenuSprites::IconName(static_cast<MenuSprites::Icon>(icon), pressed))
                return SpritePainter::Later(name, kIconPixels, kIconPixels, MenuSprites::kIconSize,
                                            [icon, pressed](SpritePainter& p) {
                                                PaintIcon(p, static_cast<MenuSprites::Icon>(icon),
                                                          pressed);
                                            });
    return nullptr;
}

}  // namespace

// The level goes into the name unchecked; a negative or too large one still gives a name, but
// Named then returns null for it.
std::string MenuSprites::BadgeName(int level, BadgeLook look) {
    return std::string("Menu/Level/") + kLookNames[static_cast<std::size_t>(look)] + "_" +
           std::to_string(level);
}

std::string MenuSprites::IconName(Icon icon, bool pressed) {
    return std::string("Menu/Icon/") + kIconNames[static_cast<std::size_t>(icon)] +
           (pressed ? "_Pressed" : "");
}

std::shared_ptr<engine::Sprite> MenuSprites::LevelBadge(int level, BadgeLook look) {
    return Named(BadgeName(level, look));
}

// Only 1 to 3 have a picture; Stars(0) returns null, so a caller showing no stars must allow for
// that.
std::shared_ptr<engine::Sprite> MenuSprites::Stars(int count) {
    return Named("Menu/Stars_" + std::to_string(count));
}

std::shared_ptr<engine::Sprite> MenuSprites::DialogStar() {
    return Named("Dialog/Star");
}

std::shared_ptr<engine::Sprite> MenuSprites::PathLine(bool walked) {
    return Named(walked ? "Menu/Line_1" : "Menu/Line_0");
}

std::shared_ptr<engine::Sprite> MenuSprites::IconPicture(Icon icon, bool pressed) {
    return Named(IconName(icon, pressed));
}

std::shared_ptr<engine::Sprite> MenuSprites::CursorFrame() {
    return Named("Cursor/Frame");
}

std::shared_ptr<engine::Sprite> MenuSprites::SignSymbol(Sign sign) {
    return Named(sign == Sign::Water ? "Signs/Drop" : "Signs/Turn");
}

// One picture a name for the whole process: every world (a level check plays dozens) shares
// it read-only, and its pixels are painted the first time a renderer reads them.
std::shared_ptr<engine::Sprite> MenuSprites::Named(std::string_view path) {
    // Guards the map against callers on different threads. It is not recursive, so nothing that
    // Make calls may come back to Named. Holding it during Make is brief, as the painting itself
    // is deferred.
    static std::mutex mutex;
    // Entries are never removed, so a picture stays alive after its last user lets go. std::less<>
    // lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> made;
    const std::lock_guard lock(mutex);
    if (const auto found = made.find(path); found != made.end())
        return found->second;
    // A null result is stored too, so an unknown name is parsed once and then answered from the
    // map.
    return made.emplace(std::string(path), Make(path)).first->second;
}

}  // namespace aqueduct::menu
