// TempDir: a fresh directory for one test, removed with everything in it afterwards.

#include "support/TempDir.h"

#include <cstdlib>
#include <string>

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "aqueduct-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
