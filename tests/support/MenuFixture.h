/*
 * Sets up the objects that menu tests need without loading real art or saved progress. The
 * constructor fills a style whose sprites are told apart by name, then creates the style holder,
 * the progress store and the level loader in a test world. Tests put chapters and buttons into
 * that world with AddChapter and AddButton, set progress with Saved, and use NameOf to see which
 * picture is shown. The world owns the created objects; `save` and `loader` merely point into it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/Style.h"
#include "game/flow/LevelLoader.h"
#include "game/menu/Chapter.h"
#include "game/menu/MenuLevelButton.h"
#include "game/progress/SaveManager.h"
#include "support/TestWorld.h"

namespace aqueduct::menutest {

// One opaque white pixel is enough, as the name is what identifies the picture.
inline std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->width = sprite->height = 1;
    sprite->rgba = {255, 255, 255, 255};
    return sprite;
}

// Names are the prefix and a zero-based number: Named("open", 3) gives open0, open1 and open2.
inline StyleAsset::Sprites Named(const std::string& prefix, int count) {
    StyleAsset::Sprites sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back(NamedSprite(prefix + std::to_string(i)));
    return sprites;
}

// A null sprite reads as "none", so a test can compare names without checking for a missing
// picture first.
inline std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? sprite->name : "none";
}

// A menu-sized world: the style (with three pictures per look), the progress store and the
// level loader with `chapters` chapters of five levels. Menu objects are added by the tests.
struct MenuFixture {
    static constexpr int kPictures = 3;

    // Declared first and therefore destroyed last, after the style and the pointers that refer to
    // its objects.
    testing_support::TestWorld t;
    std::shared_ptr<StyleAsset> style = std::make_shared<StyleAsset>();
    SaveManager* save = nullptr;
    LevelLoader* loader = nullptr;

    explicit MenuFixture(int chapters = 5) {
        style->levelsNormalSprites = Named("open", kPictures);
        style->levelsPassedSprites = Named("passed", kPictures);
        style->levelsLockedSprites = Named("locked", kPictures);
        style->levelLines = Named("line", 2);
        style->starsSprites = Named("stars", 3);
        // The three colours differ from one another, so a test can tell the button's states apart
        // by colour.
        style->button3DNormal = {1.0f, 1.0f, 1.0f, 1.0f};
        style->button3DPressed = {0.8f, 0.9f, 1.0f, 1.0f};
        style->button3DDisabled = {0.5f, 0.5f, 0.5f, 1.0f};
        // The keys at 0, 1 and 2 have the values 1, 0 and 1, so the curve falls to its lowest in
        // the middle and returns to where it began.
        style->buttonsCurve = engine::Curve({{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 0}});
        style->buttonsAnimDuration = 0.1f;
        style->deltaPress = 0.1f;
        style->buttonPulseCurve = engine::Curve({{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
        // The asset is filled in before the Style component receives it, and the style exists
        // before the save manager and the loader are added.
        t.Create("Style").AddComponent<Style>().style = style;
        save = &t.Create("SaveManager").AddComponent<SaveManager>();
        auto asset = std::make_shared<ChaptersAsset>();
        // Passing 0 chapters leaves the loader with an asset that is present but empty.
        for (int i = 0; i < chapters; ++i)
            asset->Chapters.push_back({"Chapter " + std::to_string(i), 5, glm::vec3(0.0f)});
        loader = &t.Create("LevelLoader").AddComponent<LevelLoader>();
        loader->chaptersAsset = asset;
    }

    // A level button with its pressed picture (child 0) and stars (child 1).
    MenuLevelButton& AddButton(engine::Transform& parent, int level) {
        engine::GameObject& object = t.Create("LevelButton_" + std::to_string(level), &parent);
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<engine::Collider>();
        // The order of these two lines fixes the child indices, so swapping them would exchange
        // the pressed picture and the stars.
        t.Create("Pressed", &object.transform()).AddComponent<engine::SpriteRenderer>();
        t.Create("Stars", &object.transform()).AddComponent<engine::SpriteRenderer>();
        // Added last, when the renderer, the collider and both children are already in place.
        auto& button = object.AddComponent<MenuLevelButton>();
        button.levelNumber = level;
        return button;
    }

    // A chapter island with its buttons and `segments` path segments.
    Chapter& AddChapter(engine::Transform* parent, int number, int buttons, int segments) {
        // The scope spans the whole island, including the buttons made by AddButton, until the
        // chapter's number and lines are assigned.
        engine::ConstructionScope construction;
        engine::GameObject& island = t.Create("Chapter_" + std::to_string(number), parent);
        std::vector<engine::Ref<engine::SpriteRenderer>> lines;
        // Segments are created before buttons and take the first child places: with 2 segments and
        // 3 buttons, children 0 and 1 are paths and 2 to 4 are the buttons for levels 0 to 2.
        for (int i = 0; i < segments; ++i)
            lines.emplace_back(
                &t.Create("Path", &island.transform()).AddComponent<engine::SpriteRenderer>());
        for (int i = 0; i < buttons; ++i)
            AddButton(island.transform(), i);
        auto& chapter = island.AddComponent<Chapter>();
        chapter.chapterNumber = number;
        chapter.lineRenderers = std::move(lines);
        return chapter;
    }

    // Replaces the stored chapters as a whole. The outer position is the chapter and the inner one
    // the level, so {{3, 1}, {0}} describes two levels in chapter 0 and one in chapter 1.
    void Saved(std::vector<std::vector<std::int32_t>> chapters) {
        std::vector<::LevelsData> data;
        for (auto& levels : chapters)
            data.push_back({std::move(levels), ""});
        save->ChaptersData = std::move(data);
    }
};

}  // namespace aqueduct::menutest
