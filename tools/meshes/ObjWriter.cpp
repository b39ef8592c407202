// ObjWriter: writes a mesh as a Wavefront .obj file.

#include "tools/meshes/ObjWriter.h"

#include <fstream>

namespace tools::meshes {

// Streams the mesh out as text in one pass: a header with the counts and name, then positions with
// colours, normals, uv, and finally faces that refer back to those lists by position. A face
// carries one index for all its attributes, so normals and uv are referenced only when their count
// equals the vertex count. Failure is checked on opening and again after closing.
bool ObjWriter::Write(const engine::Mesh& mesh, const std::filesystem::path& file,
                      std::string& error) {
    std::ofstream out(file);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    out << "# " << mesh.VertexCount() << " vertices, " << mesh.triangles.size() / 3
        << " triangles\no " << mesh.name << "\n";
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& p = mesh.vertices[i];
        // Vertices beyond the end of the colour list come out white, so every v line has six
        // numbers.
        const auto c = i < mesh.colors.size() ? mesh.colors[i] : engine::Color(1.0f);
        out << "v " << p.x << ' ' << p.y << ' ' << p.z << ' ' << c.r << ' ' << c.g << ' ' << c.b
            << '\n';
    }
    for (const auto& n : mesh.normals)
        out << "vn " << n.x << ' ' << n.y << ' ' << n.z << '\n';
    for (const auto& t : mesh.uv)
        out << "vt " << t.x << ' ' << t.y << '\n';
    const bool withNormals = mesh.normals.size() == mesh.vertices.size();
    const bool withUv = mesh.uv.size() == mesh.vertices.size();
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        out << 'f';
        for (int k = 0; k < 3; ++k) {
            // OBJ indices start at 1. Corner 0 becomes "1/1/1" with uv and normals, "1//1" with
            // normals alone, "1/1" with uv alone.
            const auto index = mesh.triangles[t + k] + 1;
            out << ' ' << index;
            if (withNormals || withUv)
                out << '/' << (withUv ? std::to_string(index) : "");
            if (withNormals)
                out << '/' << index;
        }
        out << '\n';
    }
    // Closing flushes buffered text, so a late write error shows in the check below.
    out.close();
    if (!out) {
        error = "failed while writing " + file.string();
        return false;
    }
    return true;
}

}  // namespace tools::meshes
