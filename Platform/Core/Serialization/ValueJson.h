#pragma once
// Internal to the serialisation code: serialised values <-> JSON. Not for widely included headers.
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform::detail {

// Object keys keep file order, so writing is stable and errors come in reading order.
using Json = nlohmann::ordered_json;

// A JSON Pointer built lazily: only a failure turns it into text.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view key;              // the root holds an already formed pointer prefix
    size_t index = static_cast<size_t>(-1);

    JsonPath Key(std::string_view k) const { return JsonPath{this, k}; }
    JsonPath Index(size_t i) const { return JsonPath{this, {}, i}; }
    std::string Str() const;
};

std::string EscapePointerKey(std::string_view key);

// A value that does not fit its field; the caller adds the file and node.
struct FieldError : Exception {
    FieldError(std::string path_, const std::string& message_) : Exception(message_), path(std::move(path_)), message(message_) {}
    std::string path;
    std::string message;
};

// Turns the JSON form of a reference into its target (reading), or a target into JSON (writing).
class RefReader {
public:
    virtual void Read(const Json& j, const Value& v, const JsonPath& path) = 0;

protected:
    ~RefReader() = default;
};
class RefWriter {
public:
    virtual Json Write(Object* target) = 0;

protected:
    ~RefWriter() = default;
};

// The fields a component or record declares, in order.
struct FieldList final : FieldVisitor {
    std::vector<std::pair<const char*, Value>> items;
    void (*afterRead)(void*) = nullptr;
    void* afterReadOwner = nullptr;
    void Visit(const char* name, Value value) override { items.emplace_back(name, value); }
    void AfterRead(void (*hook)(void*), void* owner) override { afterRead = hook, afterReadOwner = owner; }
    void Clear() { items.clear(), afterRead = nullptr, afterReadOwner = nullptr; }
    // Once the owner's fields are read.
    void RunAfterRead() const {
        if (afterRead) afterRead(afterReadOwner);
    }
    const Value* Find(std::string_view name) const;
    std::string Names() const;
};

void ReadValue(const Json& j, const Value& v, RefReader& refs, const JsonPath& path);
// exact: quaternions as [w, x, y, z] instead of rounded Euler degrees (for copies, not files).
Json WriteValue(const Value& v, RefWriter& refs, bool exact = false);

// A JSON number as a float; nothing when it is no number or lies beyond a float's range. Every reader of
// outside data takes its floats through this, so that no file turns 1e300 into infinity.
template <class J>
std::optional<float> FloatOf(const J& j) {
    if (!j.is_number()) return std::nullopt;
    const double v = j.template get<double>();
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(v);
}

// Shortest text that reads back as the same float.
Json FloatJson(float f);
// Euler degrees rounded so that writing, reading and writing again gives the same text.
Json EulerJson(const glm::vec3& degrees);
Json Vec3Json(const glm::vec3& v);
// [x, y, z] from an array of 3 numbers (or 2 when allowTwo, with z = defaultZ).
bool ReadVec3(const Json& j, glm::vec3& out, bool allowTwo, float defaultZ);

}  // namespace Platform::detail
