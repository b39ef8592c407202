// PngWriter: writes frames as PNG files (stb_image_write).

#include "frontends/sdl/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_CALLBACKS
#include <stb/stb_image_write.h>

namespace desktop {

// Rejects an image without pixels, then has stb_image_write encode the rest as four-channel rows;
// `error` is written only on failure, so success leaves its old text.
bool PngWriter::Write(const std::filesystem::path& path, const RgbaImage& image,
                      std::string& error) {
    if (image.empty() || image.width <= 0 || image.height <= 0) {
        error = "no pixels to write";
        return false;
    }
    // The last argument is the row stride: 640 pixels take 2560 bytes, without padding.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace desktop
