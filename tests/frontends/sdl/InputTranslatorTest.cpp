// Tests of InputTranslator: turns SDL events into the engine's touches and keys.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "frontends/sdl/InputTranslator.h"

namespace desktop::testing {
namespace {

// Feeds hand-built SDL events through an InputTranslator into a World's input, then reads back the
// touches and keys the engine reports. The translator and the world live for one test, so a press
// made by one event is still held when the next arrives. Touch tests step the world after feeding,
// because the step turns queued events into touch phases; key tests open the input frame
// themselves and query inside it.
constexpr glm::ivec2 kWindow{640, 360};

class InputTranslatorTest : public ::testing::Test {
  protected:
    // The window size stays fixed; only the drawable size varies, which is what sets the pixel
    // scale.
    void Feed(const SDL_Event& e, glm::ivec2 drawable = kWindow) {
        translator.Handle(e, world.input(), kWindow, drawable);
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields filled in must be those of the member that matches
        // the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    void Step() { world.Step(1.0f / 60.0f); }

    engine::World world;
    InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheMouseIsTouchZeroCountedFromTheBottom) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    Step();
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).fingerId, 0);
    // SDL counts y from the top, touches from the bottom: 360 - 60 = 300.
    EXPECT_EQ(world.input().GetTouch(0).position, glm::vec2(100, 300));
    Feed(Mouse(SDL_MOUSEMOTION, 120, 50));
    Step();
    EXPECT_EQ(world.input().GetTouch(0).phase, engine::TouchPhase::Moved);
    // Moving up the screen from y 60 to 50 gives a positive change: 310 - 300 = 10.
    EXPECT_EQ(world.input().GetTouch(0).deltaPosition, glm::vec2(20, 10));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 120, 50));
    Step();
    EXPECT_EQ(world.input().GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(InputTranslatorTest, MovesWithoutAPressAndTouchMadeClicksAreIgnored) {
    Feed(Mouse(SDL_MOUSEMOTION, 10, 10));
    // SDL marks mouse events it makes from touches with this id; taking them too would count one
    // finger twice.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    Step();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(InputTranslatorTest, HighDensityScreensScaleToDrawablePixels) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), kWindow * 2);
    Step();
    ASSERT_EQ(world.input().touchCount(), 1);
    // The drawable is 1280 x 720, so x is 100 * 2 = 200 and y is 720 - 60 * 2 = 600.
    EXPECT_EQ(world.input().GetTouch(0).position, glm::vec2(200, 600));
}

TEST_F(InputTranslatorTest, TwoFingersAreTwoTouchesForAPinch) {
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    Step();
    ASSERT_EQ(world.input().touchCount(), 2);
    EXPECT_NE(world.input().GetTouch(0).fingerId, world.input().GetTouch(1).fingerId);
    EXPECT_NE(world.input().GetTouch(0).fingerId, 0) << "finger ids never clash with the mouse";
    Feed(Finger(SDL_FINGERMOTION, 42, 0.875f, 0.25f));
    Step();
    // Finger positions are fractions of the window from its top left: 0.875 * 640 = 560 and (1 -
    // 0.25) * 360 = 270.
    EXPECT_EQ(world.input().GetTouch(1).position, glm::vec2(560, 270));
    EXPECT_EQ(world.input().GetTouch(0).phase, engine::TouchPhase::Stationary);
    Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    Feed(Finger(SDL_FINGERUP, 42, 0.875f, 0.25f));
    Step();
    // A lifted finger is still listed as ended for one step, so the list is empty only after a
    // second.
    Step();
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(InputTranslatorTest, EscapeReleasedIsTheBackKey) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_ESCAPE;
    Feed(e);
    world.input().BeginFrame(world);
    EXPECT_TRUE(world.input().GetKeyUp(engine::Key::Escape));
}

// The menu's chapter keys: Page Up and Page Down, or the bracket keys beside them.
TEST_F(InputTranslatorTest, PageKeysAndBracketsChangeTheChapter) {
    const struct {
        SDL_Keycode code;
        engine::Key key;
    } keys[] = {{SDLK_PAGEUP, engine::Key::PageUp},
                {SDLK_LEFTBRACKET, engine::Key::PageUp},
                {SDLK_PAGEDOWN, engine::Key::PageDown},
                {SDLK_RIGHTBRACKET, engine::Key::PageDown}};
    for (const auto& k : keys) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = k.code;
        Feed(e);
        world.input().BeginFrame(world);
        EXPECT_TRUE(world.input().GetKeyUp(k.key)) << k.code;
        // Closes the frame so that a release does not linger into the next row, where two rows
        // share a key.
        world.input().EndFrame();
    }
}

}  // namespace
}  // namespace desktop::testing
