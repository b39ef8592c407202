// TempFolder: folders of a test's own, removed once the test has ended.

#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>

#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// Removes the folders made so far whenever a test ends, and what is left when the program ends.
// gtest owns it once it is appended to the listeners.
class FolderSweeper : public ::testing::EmptyTestEventListener {
  public:
    void Keep(const std::filesystem::path& folder) { folders_.push_back(folder); }
    void OnTestEnd(const ::testing::TestInfo&) override { Sweep(); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { Sweep(); }

  private:
    void Sweep() {
        for (const auto& folder : folders_) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        folders_.clear();
    }

    std::vector<std::filesystem::path> folders_;
};

FolderSweeper& Sweeper() {
    static FolderSweeper* const sweeper = [] {
        auto* made = new FolderSweeper;
        ::testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *sweeper;
}

// The purpose as part of a file name.
std::string Plain(std::string purpose) {
    for (char& c : purpose)
        if (c == '/' || c == ' ')
            c = '_';
    return purpose;
}

}  // namespace

std::filesystem::path TempFolder(const std::string& purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("aqueduct-test-" + Plain(purpose) + "-XXXXXX"))
            .string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("cannot make a folder for the test", pattern,
                                                std::error_code(errno, std::generic_category()));
    Sweeper().Keep(pattern);
    return pattern;
}

}  // namespace testing_support
