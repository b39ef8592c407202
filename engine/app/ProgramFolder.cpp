// ProgramFolder: the folder of the running program's own file.

#include "engine/app/ProgramFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ProgramFolder::Find() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace engine
