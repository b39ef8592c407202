#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/JsonInteger.h"
#include "engine/events/EventArg.h"
#include "engine/math/Curve.h"

namespace aqueduct {

// Reads typed fields out of a data asset's JSON and remembers the first problem, named by the
// file and the field ("Level_0_3.json: LevelGrid[4].ShapeType: unknown value \"Bend\""), so a
// malformed asset is reported precisely and never half-used.
class AssetReader {
  public:
    using Json = nlohmann::json;

    // Far above any asset's size; a file beyond it (or anything but a regular file, such as a
    // FIFO that would block the read) is refused unread.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    explicit AssetReader(std::string file) : file_(std::move(file)) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void Fail(const std::string& field, const std::string& why);

    const Json* Field(const Json& object, const std::string& path, const char* key, bool required);
    bool Int(const Json& object, const std::string& path, const char* key, std::int32_t& out,
             bool required = true);
    bool Float(const Json& object, const std::string& path, const char* key, float& out,
               bool required = true);
    bool Bool(const Json& object, const std::string& path, const char* key, bool& out,
              bool required = true);
    bool String(const Json& object, const std::string& path, const char* key, std::string& out,
                bool required = true);
    bool Vec3(const Json& object, const std::string& path, const char* key, glm::vec3& out,
              bool required = true);
    bool Color(const Json& object, const std::string& path, const char* key, glm::vec4& out,
               bool required = true);
    bool Curve(const Json& object, const std::string& path, const char* key, engine::Curve& out,
               bool required = true);
    bool Strings(const Json& object, const std::string& path, const char* key,
                 std::vector<std::string>& out, bool required = true);

    // An enumeration written by member name, or by its integer value.
    template <class E>
    bool Enum(const Json& object, const std::string& path, const char* key, E& out, int first,
              int last, bool required = true) {
        const Json* v = Field(object, path, key, required);
        if (!v)
            return !required;
        const std::string where = Join(path, key);
        if (v->is_number_integer()) {
            const auto i = engine::JsonInteger::InRange(*v, first, last);
            if (!i) {
                Fail(where, "value " + v->dump() + " is out of range");
                return false;
            }
            out = static_cast<E>(*i);
            return true;
        }
        if (v->is_string()) {
            const std::string name = v->get<std::string>();
            for (int i = first; i <= last; ++i)
                if (name == engine::EnumNames<E>::Name(static_cast<E>(i))) {
                    out = static_cast<E>(i);
                    return true;
                }
            Fail(where, "unknown value \"" + name + "\"");
            return false;
        }
        Fail(where, "must be a member name or an integer");
        return false;
    }

    static std::string Join(const std::string& path, const char* key);
    static std::optional<Json> ParseFile(const std::string& path, std::string& error);

  private:
    std::string file_;
    std::string error_;
};

}  // namespace aqueduct
