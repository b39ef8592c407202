// Tests of reading a script's steps and refusing malformed ones.

#include "frontends/headless/Script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace aqueduct {
namespace {

// A cell index read with a plain narrowing get<> wrapped: 4294967298 tapped cell 2.
TEST(Script, ACellIndexMustFitWithoutWrapping) {
    for (const char* cell : {"4294967298", "2147483648", "18446744073709551615", "-1", "1.5"}) {
        std::string error;
        const auto json = nlohmann::json::parse(std::string(R"([{"tap":{"cell":)") + cell + "}}]");
        EXPECT_FALSE(Script::Parse(json, error)) << cell;
        EXPECT_NE(error.find("\"cell\""), std::string::npos) << error;
    }
    std::string error;
    auto script = Script::Parse(nlohmann::json::parse(R"([{"tap":{"cell":2147483647}}])"), error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps.at(0).cell, 2147483647);
}

// Every key the game answers to has its name; Control with Z is "ctrl+z". Any other name is
// refused, and the message lists the names there are.
TEST(Script, KeysAreNamedAndAnUnknownOneIsRefused) {
    const struct {
        const char* name;
        engine::Key key;
        bool control;
    } keys[] = {{"escape", engine::Key::Escape, false},
                {"u", engine::Key::U, false},
                {"ctrl+z", engine::Key::Z, true},
                {"r", engine::Key::R, false},
                {"h", engine::Key::H, false},
                {"n", engine::Key::N, false},
                {"space", engine::Key::Space, false},
                {"enter", engine::Key::Enter, false},
                {"left", engine::Key::Left, false},
                {"right", engine::Key::Right, false},
                {"up", engine::Key::Up, false},
                {"down", engine::Key::Down, false},
                {"f11", engine::Key::F11, false},
                {"pageup", engine::Key::PageUp, false},
                {"pagedown", engine::Key::PageDown, false},
                {"[", engine::Key::PageUp, false},
                {"]", engine::Key::PageDown, false},
                {"backspace", engine::Key::Backspace, false}};
    for (const auto& k : keys) {
        std::string error;
        auto script = Script::Parse(nlohmann::json::array({{{"key", k.name}}}), error);
        ASSERT_TRUE(script) << k.name << ": " << error;
        EXPECT_EQ(script->steps.at(0).keyCode, k.key) << k.name;
        EXPECT_EQ(script->steps.at(0).control, k.control) << k.name;
    }
    std::string error;
    EXPECT_FALSE(Script::Parse(nlohmann::json::parse(R"([{"key": "q"}])"), error));
    EXPECT_NE(error.find("\"ctrl+z\""), std::string::npos) << error;
}

}  // namespace
}  // namespace aqueduct
