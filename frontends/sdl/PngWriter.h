#pragma once

#include <filesystem>
#include <string>

#include "frontends/gl/RgbaImage.h"

namespace desktop {

// Writes frames as PNG files (stb_image_write), each whole or not at all.
class PngWriter {
  public:
    // False, with the reason in `error`, when the image is empty or the file cannot be written.
    static bool Write(const std::filesystem::path& path, const RgbaImage& image,
                      std::string& error);
};

}  // namespace desktop
