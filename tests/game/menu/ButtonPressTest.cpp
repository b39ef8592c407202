// Tests of the press feel of the 3D and screen buttons.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/menu/ButtonUI.h"
#include "game/menu/RateButton.h"
#include "support/MenuFixture.h"

namespace aqueduct::menutest {
namespace {

// A 3D button with its pressed picture, at rest at y = 1.
struct Button3DScene {
    MenuFixture f;
    RateButton* button = nullptr;
    Button3DScene() {
        engine::ConstructionScope construction;
        engine::GameObject& object = f.t.Create("RateButton");
        object.transform().localPosition = {0.0f, 1.0f, 0.0f};
        object.AddComponent<engine::SpriteRenderer>();
        f.t.Create("Pressed", &object.transform()).AddComponent<engine::SpriteRenderer>();
        button = &object.AddComponent<RateButton>();
    }
};

TEST(ButtonPress, AShortTapReleasesFromTheFullyPressedLook) {
    Button3DScene s;
    s.f.t.Step();
    s.button->OnPress();
    s.f.t.Step(1);  // a sixth of the 0.1 s press
    EXPECT_GT(s.button->transform().localPosition.y, 0.95f);
    s.button->OnRelease();
    // The release's first step starts at curve time 1: sunk all the way, pressed picture full.
    const float sunk = 1.0f - s.f.style->deltaPress;
    EXPECT_NEAR(s.button->transform().localPosition.y, sunk, 0.02f);
    EXPECT_GT(s.button->pressedRenderer->color.a, 0.8f);
    EXPECT_LT(s.button->normalRenderer->color.a, 0.2f);
    s.f.t.Step(10);
    EXPECT_FLOAT_EQ(s.button->transform().localPosition.y, 1.0f);
    EXPECT_EQ(s.button->normalRenderer->color, s.f.style->button3DNormal);
    EXPECT_FALSE(s.button->pressedRenderer->enabled());
}

TEST(ButtonPress, AnUnclickableButtonIgnoresPressesAndTaps) {
    Button3DScene s;
    s.f.t.Step();
    s.button->clickable = false;
    s.button->OnPress();
    EXPECT_FALSE(s.button->animation.Running());
    EXPECT_FLOAT_EQ(s.button->transform().localPosition.y, 1.0f);
}

// A screen button with its pressed image as first child.
struct ScreenButtonScene {
    MenuFixture f;
    ButtonUI* button = nullptr;
    engine::Image* normal = nullptr;
    engine::Image* pressed = nullptr;
    ScreenButtonScene() {
        f.style->pressedScale = 0.8f;
        f.style->buttonPressed = {1.0f, 1.0f, 1.0f, 1.0f};
        engine::ConstructionScope construction;
        engine::GameObject& object = f.t.Create("Privacy");
        normal = &object.AddComponent<engine::Image>();
        normal->color = {1.0f, 1.0f, 1.0f, 0.5f};
        pressed = &f.t.Create("Pressed", &object.transform()).AddComponent<engine::Image>();
        button = &object.AddComponent<ButtonUI>();
    }
};

TEST(ButtonPress, AScreenButtonDraggedOffReleasesOnceAtTheExit) {
    ScreenButtonScene s;
    s.f.t.Step();
    s.button->OnPointerDown();
    s.f.t.Step(6);
    EXPECT_NEAR(s.button->transform().localScale.x, 0.8f, 1e-4f);
    EXPECT_NEAR(s.normal->color.a, 0.0f, 1e-4f);
    s.button->OnPointerExit();
    const engine::TaskHandle release = s.button->animation;
    EXPECT_TRUE(release.Running());
    s.f.t.Step(2);
    s.button->OnPointerUp();  // the finger lifts elsewhere: no second release
    EXPECT_TRUE(release.Running());
    EXPECT_FALSE(s.button->hold);
    s.f.t.Step(10);
    EXPECT_FLOAT_EQ(s.button->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(s.normal->color.a, 0.5f);
    EXPECT_FALSE(s.pressed->enabled());
}

}  // namespace
}  // namespace aqueduct::menutest
