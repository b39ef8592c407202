#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh, empty folder of its own for the running test, removed with everything in it once the
// test has ended (after its fixture is gone, so a world that writes on its way out still finds
// it). Tests run side by side in separate processes, so every folder has a name of its own. A
// folder made outside any test is removed when the test program ends.
std::filesystem::path TempFolder(const std::string& purpose);

}  // namespace testing_support
