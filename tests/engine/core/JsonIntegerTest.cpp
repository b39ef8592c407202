// Tests of reading JSON integers into fields without wrapping.

#include "engine/core/JsonInteger.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// The wrapped cases: 4294967298 used to read as 2, 2^64 - 1 as -1, 2^63 as INT64_MIN.
TEST(JsonInteger, Int32TakesOnlyWhatFits) {
    // 18446744073709551616 is 2^64, past every 64-bit integer, so the parser keeps it as a
    // floating-point number and it is refused on the same ground as 1.5. 1e3 is refused too,
    // although its value is whole: the written form decides.
    const IntCase cases[] = {
        {"0", 0},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967298", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"\"7\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(JsonInteger::Int32(nlohmann::json::parse(c.text)), c.value) << c.text;
}

TEST(JsonInteger, InRangeHoldsBothEnds) {
    const auto json = [](const char* text) { return nlohmann::json::parse(text); };
    EXPECT_EQ(JsonInteger::InRange(json("5"), 0, 5), 5);
    EXPECT_EQ(JsonInteger::InRange(json("6"), 0, 5), std::nullopt);
    EXPECT_EQ(JsonInteger::InRange(json("-1"), 0, 5), std::nullopt);
    // The parser holds 2^64 - 1 as unsigned. Cast to a signed 64-bit integer before the comparison
    // it would become -1, which lies inside -5 .. -1, so the range has to be tested on the
    // unsigned value.
    EXPECT_EQ(JsonInteger::InRange(json("18446744073709551615"), -5, -1), std::nullopt);
    EXPECT_EQ(JsonInteger::InRange(json("-3"), -5, -1), -3);
}

}  // namespace
}  // namespace engine
