#pragma once

#include <string>

namespace aqueduct {

// One language the texts are available in: its tag ("en", "zh-Hans"), which also names its
// table, and its own name for a language picker.
struct Language {
    std::string code;
    std::string name;

    friend bool operator==(const Language&, const Language&) = default;
};

}  // namespace aqueduct
