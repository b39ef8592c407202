#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// A fresh folder of its own for the running test: tests run side by side in separate processes,
// so every path a test writes is unique to its process and test.
inline std::filesystem::path TempFolder(const std::string& purpose) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = purpose + "-" + std::to_string(::getpid());
    if (info)
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
        if (c == '/' || c == ' ')
            c = '_';
    auto dir = std::filesystem::temp_directory_path() / ("aqueduct-tests") / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testing_support
