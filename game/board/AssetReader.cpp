// AssetReader: reads typed fields out of a data asset's JSON and remembers the first problem.

#include "game/board/AssetReader.h"

#include <cmath>

#include "engine/app/RegularFile.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/ShallowJson.h"

namespace aqueduct {

// Later problems are dropped, so the message names the first cause. The separators make the
// message non-empty even for empty arguments, which lets ok() test error_ alone.
void AssetReader::Fail(const std::string& field, const std::string& why) {
    if (error_.empty())
        error_ = file_ + ": " + field + ": " + why;
}

// An empty path stands for the root object: "" and "id" give "id", while "id" and "ChapterNum"
// give "id.ChapterNum".
std::string AssetReader::Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

// The pointer returned points into `object`, so it is valid while that JSON lives unchanged. A
// parent that is not an object is recorded as a problem even when the field is optional.
const AssetReader::Json* AssetReader::Field(const Json& object, const std::string& path,
                                            const char* key, bool required) {
    if (!object.is_object()) {
        Fail(path.empty() ? "(root)" : path, "must be an object");
        return nullptr;
    }
    auto it = object.find(key);
    // An explicit null counts as absent, so an optional field can be switched off by writing null.
    if (it == object.end() || it->is_null()) {
        if (required)
            Fail(Join(path, key), "is missing");
        return nullptr;
    }
    return &*it;
}

// Like the other typed readers, it leaves `out` alone and returns true when an optional field is
// absent, so the caller's initial value serves as the default.
bool AssetReader::Int(const Json& object, const std::string& path, const char* key,
                      std::int32_t& out, bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    const auto number = engine::JsonInteger::Int32(*v);
    if (!number) {
        Fail(Join(path, key), "must be a 32-bit integer");
        return false;
    }
    out = *number;
    return true;
}

bool AssetReader::Float(const Json& object, const std::string& path, const char* key, float& out,
                        bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    // Whole numbers pass too, since is_number accepts 3 as well as 3.0.
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        Fail(Join(path, key), "must be a number");
        return false;
    }
    out = v->get<float>();
    return true;
}

bool AssetReader::Bool(const Json& object, const std::string& path, const char* key, bool& out,
                       bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    // The numbers 0 and 1 are refused; there is no conversion to a boolean.
    if (!v->is_boolean()) {
        Fail(Join(path, key), "must be true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool AssetReader::String(const Json& object, const std::string& path, const char* key,
                         std::string& out, bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    if (!v->is_string()) {
        Fail(Join(path, key), "must be a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

namespace {
// Demands exactly n finite numbers. On false, `out` may already hold the leading values, so
// callers pass a scratch array rather than their result.
bool Numbers(const nlohmann::json& v, std::size_t n, float* out) {
    if (!v.is_array() || v.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
            return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

bool AssetReader::Vec3(const Json& object, const std::string& path, const char* key, glm::vec3& out,
                       bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    float f[3];
    if (!Numbers(*v, 3, f)) {
        Fail(Join(path, key), "must be an array of three numbers");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool AssetReader::Color(const Json& object, const std::string& path, const char* key,
                        glm::vec4& out, bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    // Alpha starts at 1 and stays so for a three-number colour: [0.2, 0.4, 0.6] reads as (0.2,
    // 0.4, 0.6, 1).
    float f[4] = {0, 0, 0, 1};
    // The four-number attempt rejects a shorter array on its size, before writing anything, so
    // trying it first leaves the default alpha intact for the second attempt.
    if (!(Numbers(*v, 4, f) || Numbers(*v, 3, f))) {
        Fail(Join(path, key), "must be an array of three or four numbers (r, g, b[, a])");
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

// Keys are collected in file order in a local list, and `out` is replaced once the whole list has
// passed. An empty list is accepted and gives a curve built from no keys.
bool AssetReader::Curve(const Json& object, const std::string& path, const char* key,
                        engine::Curve& out, bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    const std::string where = Join(path, key);
    if (!v->is_array()) {
        Fail(where, "must be a list of keys [time, value, inTangent, outTangent]");
        return false;
    }
    std::vector<engine::Curve::Key> keys;
    for (std::size_t i = 0; i < v->size(); ++i) {
        // Reset for each key, so a pair gets zero tangents rather than those of the key before:
        // [0.5, 1] becomes time 0.5, value 1, tangents 0 and 0.
        float f[4] = {0, 0, 0, 0};
        if (!(Numbers((*v)[i], 2, f) || Numbers((*v)[i], 4, f))) {
            // The position in the list goes into the field name, counted from 0: a bad third key
            // of "liftCurve" is reported as "liftCurve[2]".
            Fail(where + "[" + std::to_string(i) + "]",
                 "must be [time, value] or [time, value, in, out]");
            return false;
        }
        keys.push_back({f[0], f[1], f[2], f[3]});
    }
    out = engine::Curve(std::move(keys));
    return true;
}

// Unlike the other readers, it fills `out` directly: after a false return caused by a non-string
// item, `out` holds the names before that item. Check the result before using the list.
bool AssetReader::Strings(const Json& object, const std::string& path, const char* key,
                          std::vector<std::string>& out, bool required) {
    const Json* v = Field(object, path, key, required);
    if (!v)
        return !required;
    if (!v->is_array()) {
        Fail(Join(path, key), "must be a list of names");
        return false;
    }
    // Names replace whatever the caller had rather than adding to it, so an empty list in the file
    // empties `out`, while an absent optional field keeps it.
    out.clear();
    for (auto& item : *v) {
        if (!item.is_string()) {
            Fail(Join(path, key), "must be a list of names");
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

// Static, so a failure goes to the caller's `error`, prefixed with the path, and not into a
// reader's own record. On success `error` is left as it was.
std::optional<AssetReader::Json> AssetReader::ParseFile(const std::string& path,
                                                        std::string& error) {
    std::string why;
    // The limit works out at 4,194,304 bytes. `why` carries the reason for a refusal into the
    // message below.
    const auto text = engine::RegularFile::Read(path, kMaxFileBytes, why);
    if (!text) {
        error = path + ": cannot be read (" + why + ")";
        return std::nullopt;
    }
    try {
        bool tooDeep = false;
        Json json = engine::ShallowJson::Parse(*text, tooDeep, /*exceptions=*/true);
        // Tested before the value is returned, because excessive nesting is reported through this
        // flag and the parsed result must not be used then.
        if (tooDeep) {
            error = path + ": not valid JSON (" + engine::ShallowJson::TooDeep() + ")";
            return std::nullopt;
        }
        return json;
    } catch (const Json::parse_error& e) {
        // With exceptions on, a syntax error arrives here as a parse_error, whose text is passed
        // on. Other exception types are not caught and reach the caller.
        error = path + ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
}

}  // namespace aqueduct
