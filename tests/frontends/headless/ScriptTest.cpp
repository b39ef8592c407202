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

}  // namespace
}  // namespace aqueduct
