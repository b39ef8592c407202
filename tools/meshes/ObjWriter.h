#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Mesh.h"

namespace tools::meshes {

// Writes a mesh as a Wavefront .obj file, with vertex colours in the widely read
// "v x y z r g b" form (alpha cannot be written there and is left out), normals and uv.
class ObjWriter {
  public:
    // Returns false and fills `error` when the file cannot be written.
    static bool Write(const engine::Mesh& mesh, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace tools::meshes
