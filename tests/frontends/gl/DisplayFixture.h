#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "frontends/gl/Renderer.h"
#include "frontends/sdl/SdlWindow.h"
#include "frontends/sdl/TtfTextRasteriser.h"

namespace desktop::testing {

// A hidden window with a GL context and a renderer. Without an X display the tests use SDL's
// offscreen driver; when no context can be had at all they are skipped with the reason.
class DisplayFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<TtfTextRasteriser> texts;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace desktop::testing
