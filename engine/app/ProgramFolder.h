#pragma once

#include <filesystem>

namespace engine {

// The folder that holds the running program's own file, so that the program can find what was
// installed beside it wherever it was installed and whatever the working directory is.
class ProgramFolder {
  public:
    // Read from /proc/self/exe, which names the real file (a link to the program elsewhere
    // still leads to its real place); empty when the system does not tell.
    static std::filesystem::path Find();
};

}  // namespace engine
