#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes a whole file so that readers see either the old content or the new one: the bytes go
// to a temporary file beside it, which is flushed and then renamed over the old file.
class AtomicFile {
  public:
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);
};

}  // namespace engine
