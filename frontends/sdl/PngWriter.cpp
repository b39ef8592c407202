// PngWriter: writes frames as PNG files (stb_image_write).

#include "frontends/sdl/PngWriter.h"

#include "engine/app/AtomicFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace desktop {
namespace {

void Append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

}  // namespace

// The file is whole or absent: a test that waits for it never reads half a picture.
bool PngWriter::Write(const std::filesystem::path& path, const RgbaImage& image,
                      std::string& error) {
    if (image.empty() || image.width <= 0 || image.height <= 0) {
        error = "no pixels to write";
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(&Append, &png, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        error = "cannot encode " + path.string();
        return false;
    }
    std::string reason;
    if (!engine::AtomicFile::Write(path, png, reason)) {
        error = "cannot write " + path.string() + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace desktop
