/*
 * Converts between JSON and live fields, each described by a Value: a kind, an untyped pointer
 * and, for some kinds, a table of operations. ReadValue and WriteValue switch on the kind and
 * recurse through records and lists. Object references are handed to the caller's RefReader or
 * RefWriter, since their meaning depends on the surrounding tree. Bad input throws FieldError with
 * the path of the offending value; fields read before that point keep their new values.
 */
#include "Platform/Core/Serialization/ValueJson.h"

#include <charconv>
#include <climits>
#include <limits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"

namespace Platform::detail {

// JSON Pointer reserves '/' and '~', so the key "a/b~c" becomes "a~1b~0c". Working character by
// character keeps a '~' added here from being escaped again.
std::string EscapePointerKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

// Joins the chain of links from the root down. The root's key is used unescaped, so it can hold a
// complete pointer as prefix; below it, an index of -1 marks a link that holds a key.
std::string JsonPath::Str() const {
    if (!parent) return std::string(key);
    std::string s = parent->Str();
    s += '/';
    if (index != static_cast<size_t>(-1)) s += std::to_string(index);
    else s += EscapePointerKey(key);
    return s;
}

const Value* FieldList::Find(std::string_view name) const {
    for (auto& [n, v] : items)
        if (name == n) return &v;
    return nullptr;
}

std::string FieldList::Names() const {
    std::string s;
    for (auto& [n, v] : items) {
        if (!s.empty()) s += ", ";
        s += n;
    }
    return s.empty() ? "none" : s;
}

namespace {

const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

[[noreturn]] void Mismatch(const Json& j, const JsonPath& path, const std::string& expected) {
    throw FieldError(path.Str(), "expected " + expected + ", got " + JsonTypeName(j));
}

// Fractional JSON numbers such as 1.0 are refused, even when their value is whole.
int64_t ReadInteger(const Json& j, const JsonPath& path, int64_t lo, int64_t hi, const char* what) {
    if (!j.is_number_integer()) Mismatch(j, path, what);
    // Has to precede the signed read: 9223372036854775808 fits an unsigned number but would come
    // out negative as int64_t and could pass the range check.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        throw FieldError(path.Str(), "integer out of range");
    int64_t v = j.get<int64_t>();
    if (v < lo || v > hi) throw FieldError(path.Str(), "integer " + std::to_string(v) + " out of range");
    return v;
}

float ReadFloat(const Json& j, const JsonPath& path) {
    if (!j.is_number()) Mismatch(j, path, "a number");
    const std::optional<float> v = FloatOf(j);
    if (!v) throw FieldError(path.Str(), "number out of range");
    return *v;
}

// Needs exactly N numbers, so a Vec3 field does not take the two-number form ReadVec3 allows.
// Writes straight to out, which must point at N consecutive floats; if element 2 is bad, elements
// 0 and 1 are already stored.
template <int N>
void ReadFloats(const Json& j, const JsonPath& path, float* out, const char* what) {
    if (!j.is_array() || j.size() != N) Mismatch(j, path, what);
    for (int i = 0; i < N; ++i) out[i] = ReadFloat(j[i], path.Index(i));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#FF8000" gives the bytes 255, 128, 0 and the preset alpha 255; nine characters set alpha as
// well. Anything that is not a string must be an array of four numbers.
Color ReadColor(const Json& j, const JsonPath& path) {
    const char* what = "a colour: [r, g, b, a] or \"#RRGGBB[AA]\"";
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Mismatch(j, path, what);
        uint8_t bytes[4] = {0, 0, 0, 255};
        // Steps through the digit pairs after '#': i = 2 reads characters 3 and 4 into bytes[1].
        // With seven characters the loop ends after i = 4, leaving alpha untouched.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) throw FieldError(path.Str(), "bad colour '" + s + "'");
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    float c[4];
    ReadFloats<4>(j, path, c, what);
    return {c[0], c[1], c[2], c[3]};
}

// Takes a name or an integer. For an enum without a name table a string falls through to the
// integer check and is refused there.
void ReadEnum(const Json& j, const Value& v, const JsonPath& path) {
    auto* ops = static_cast<const EnumOps*>(v.ops);
    const EnumNames* names = ops->Names();
    if (j.is_string() && names) {
        const std::string& s = j.get_ref<const std::string&>();
        for (size_t i = 0; i < names->count; ++i) {
            if (s == names->items[i].name) {
                ops->Set(v.ptr, names->items[i].value);
                return;
            }
        }
        std::string known;
        for (size_t i = 0; i < names->count; ++i) known += (i ? ", " : "") + std::string(names->items[i].name);
        throw FieldError(path.Str(), "'" + s + "' is not a value of " + ops->TypeName() + " (" + known + ")");
    }
    // Values without a name (combined flags) are written as integers, so integers read back too.
    if (!j.is_number_integer()) Mismatch(j, path, names ? "a value name of " + ops->TypeName() : "an integer (" + ops->TypeName() + ")");
    // The integer is not compared with the named values, since a combination of flags has no entry
    // in the table.
    ops->Set(v.ptr, ReadInteger(j, path, INT64_MIN, INT64_MAX, "an integer"));
}

// Driven by the keys in the JSON, so fields it does not mention keep their current values.
void ReadRecord(const Json& j, const Value& v, RefReader& refs, const JsonPath& path) {
    if (!j.is_object()) Mismatch(j, path, "an object");
    FieldList fields;
    static_cast<const RecordOps*>(v.ops)->Visit(v.ptr, fields);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Value* f = fields.Find(it.key());
        JsonPath sub = path.Key(it.key());
        if (!f) throw FieldError(sub.Str(), "unknown field '" + it.key() + "' (fields: " + fields.Names() + ")");
        ReadValue(it.value(), *f, refs, sub);
    }
    // Runs once after the last key, also for an empty object, but not when reading a field throws.
    fields.RunAfterRead();
}

// Null and an empty string both clear the field without asking the resolver.
void ReadAsset(const Json& j, const Value& v, const JsonPath& path) {
    auto* ops = static_cast<const AssetOps*>(v.ops);
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        ops->Clear(v.ptr);
        return;
    }
    if (!j.is_string()) Mismatch(j, path, "a resource path or null");
    const std::string& p = j.get_ref<const std::string&>();
    const AssetResolver& resolver = GetAssetResolver();
    // An unset resolver and one that finds nothing both end in the missing asset error.
    std::shared_ptr<Object> asset = resolver ? resolver(p, ops->TypeName()) : nullptr;
    if (!asset) throw FieldError(path.Str(), "missing asset '" + p + "' (" + ops->TypeName() + ")");
    // A false result is reported as an asset of the wrong type.
    if (!ops->Set(v.ptr, p, std::move(asset))) throw FieldError(path.Str(), "asset '" + p + "' is not a " + ops->TypeName());
}

}  // namespace

// The casts trust the kind: ptr must point at an object of exactly the type that kind stands for.
void ReadValue(const Json& j, const Value& v, RefReader& refs, const JsonPath& path) {
    switch (v.kind) {
        case ValueKind::Bool:
            if (!j.is_boolean()) Mismatch(j, path, "a boolean");
            *static_cast<bool*>(v.ptr) = j.get<bool>();
            return;
        // The limits passed to ReadInteger make the narrowing cast lossless.
        case ValueKind::Int:
            *static_cast<int*>(v.ptr) = static_cast<int>(ReadInteger(j, path, INT_MIN, INT_MAX, "an integer"));
            return;
        case ValueKind::Int64:
            *static_cast<int64_t*>(v.ptr) = ReadInteger(j, path, INT64_MIN, INT64_MAX, "an integer");
            return;
        case ValueKind::Float:
            *static_cast<float*>(v.ptr) = ReadFloat(j, path);
            return;
        case ValueKind::Double:
            if (!j.is_number()) Mismatch(j, path, "a number");
            *static_cast<double*>(v.ptr) = j.get<double>();
            return;
        case ValueKind::String:
            if (!j.is_string()) Mismatch(j, path, "a string");
            *static_cast<std::string*>(v.ptr) = j.get<std::string>();
            return;
        case ValueKind::Vec2: ReadFloats<2>(j, path, &static_cast<glm::vec2*>(v.ptr)->x, "[x, y]"); return;
        case ValueKind::Vec3: ReadFloats<3>(j, path, &static_cast<glm::vec3*>(v.ptr)->x, "[x, y, z]"); return;
        case ValueKind::Vec4: ReadFloats<4>(j, path, &static_cast<glm::vec4*>(v.ptr)->x, "[x, y, z, w]"); return;
        case ValueKind::Quat: {
            // The array length tells the two forms apart: four numbers are a quaternion with w
            // first, as the exact form of WriteValue gives, and three are Euler degrees.
            if (j.is_array() && j.size() == 4) {
                float q[4];
                ReadFloats<4>(j, path, q, "[w, x, y, z]");
                *static_cast<glm::quat*>(v.ptr) = glm::quat(q[0], q[1], q[2], q[3]);
                return;
            }
            glm::vec3 e;
            ReadFloats<3>(j, path, &e.x, "Euler degrees [x, y, z]");
            *static_cast<glm::quat*>(v.ptr) = EulerToQuat(e);
            return;
        }
        case ValueKind::Color: *static_cast<Color*>(v.ptr) = ReadColor(j, path); return;
        case ValueKind::Enum: ReadEnum(j, v, path); return;
        case ValueKind::Ref: refs.Read(j, v, path); return;
        case ValueKind::Record: ReadRecord(j, v, refs, path); return;
        case ValueKind::List: {
            if (!j.is_array()) Mismatch(j, path, "an array");
            auto* ops = static_cast<const ListOps*>(v.ops);
            // Resized before any element is read, because a later resize could move the elements
            // that At points to.
            ops->Resize(v.ptr, j.size());
            for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], ops->At(v.ptr, i), refs, path.Index(i));
            return;
        }
        case ValueKind::Asset: ReadAsset(j, v, path); return;
    }
}

// Prints the shortest decimal that gives the same float and reads it back as a double. Widening
// 0.1f directly would write 0.10000000149011612; this way the file says 0.1.
Json FloatJson(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, r.ptr, d);
    return d;
}

// Rounds to three decimals, which hides the noise of converting from a quaternion.
Json EulerJson(const glm::vec3& e) {
    Json a = Json::array();
    for (int i = 0; i < 3; ++i) {
        double d = std::round(static_cast<double>(e[i]) * 1000.0) / 1000.0;
        // Rounding can reach a full turn: 359.9996 becomes 360.0 and is written as 0.
        if (d >= 360.0 || d == 0.0) d = 0.0;  // also turns -0 into 0
        a.push_back(d);
    }
    return a;
}

Json Vec3Json(const glm::vec3& v) { return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }

// Collects into a local array first, so out is unchanged when the result is false. The caller
// words the error, since it knows the key and the accepted forms.
bool ReadVec3(const Json& j, glm::vec3& out, bool allowTwo, float defaultZ) {
    if (!j.is_array() || !(j.size() == 3 || (allowTwo && j.size() == 2))) return false;
    float v[3] = {0.0f, 0.0f, defaultZ};
    for (size_t i = 0; i < j.size(); ++i) {
        const std::optional<float> f = FloatOf(j[i]);
        if (!f) return false;
        v[i] = *f;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// Gives forms that ReadValue accepts for the same kind. exact is passed down through records and
// lists, so quaternions nested in them follow it too.
Json WriteValue(const Value& v, RefWriter& refs, bool exact) {
    switch (v.kind) {
        case ValueKind::Bool: return *static_cast<bool*>(v.ptr);
        case ValueKind::Int: return *static_cast<int*>(v.ptr);
        case ValueKind::Int64: return *static_cast<int64_t*>(v.ptr);
        case ValueKind::Float: return FloatJson(*static_cast<float*>(v.ptr));
        case ValueKind::Double: return *static_cast<double*>(v.ptr);
        case ValueKind::String: return *static_cast<std::string*>(v.ptr);
        case ValueKind::Vec2: {
            auto& x = *static_cast<glm::vec2*>(v.ptr);
            return Json::array({FloatJson(x.x), FloatJson(x.y)});
        }
        case ValueKind::Vec3: return Vec3Json(*static_cast<glm::vec3*>(v.ptr));
        case ValueKind::Vec4: {
            auto& x = *static_cast<glm::vec4*>(v.ptr);
            return Json::array({FloatJson(x.x), FloatJson(x.y), FloatJson(x.z), FloatJson(x.w)});
        }
        case ValueKind::Quat: {
            auto& q = *static_cast<glm::quat*>(v.ptr);
            // Keeps w first, the order ReadValue expects.
            if (exact) return Json::array({FloatJson(q.w), FloatJson(q.x), FloatJson(q.y), FloatJson(q.z)});
            return EulerJson(QuatToEuler(q));
        }
        case ValueKind::Color: {
            auto& c = *static_cast<Color*>(v.ptr);
            return Json::array({FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)});
        }
        case ValueKind::Enum: {
            auto* ops = static_cast<const EnumOps*>(v.ops);
            int64_t x = ops->Get(v.ptr);
            // If two names share a value, the first in the table is written. A value with no name
            // is written as its integer.
            if (const EnumNames* names = ops->Names())
                for (size_t i = 0; i < names->count; ++i)
                    if (names->items[i].value == x) return names->items[i].name;
            return x;
        }
        case ValueKind::Ref: return refs.Write(static_cast<const RefOps*>(v.ops)->Get(v.ptr));
        // Writes each field of the record, defaults included. Describe compares whole top-level
        // fields, so one changed member brings the complete record into the output.
        case ValueKind::Record: {
            FieldList fields;
            static_cast<const RecordOps*>(v.ops)->Visit(v.ptr, fields);
            Json o = Json::object();
            for (auto& [name, value] : fields.items) o[name] = WriteValue(value, refs, exact);
            return o;
        }
        case ValueKind::List: {
            auto* ops = static_cast<const ListOps*>(v.ops);
            Json a = Json::array();
            size_t n = ops->Size(v.ptr);
            for (size_t i = 0; i < n; ++i) a.push_back(WriteValue(ops->At(v.ptr, i), refs, exact));
            return a;
        }
        case ValueKind::Asset: {
            const std::string& p = static_cast<const AssetOps*>(v.ops)->Path(v.ptr);
            // An empty path becomes null, which ReadAsset turns back into a cleared field.
            return p.empty() ? Json() : Json(p);
        }
    }
    // Each case above returns, so this is reached only by a kind the switch does not list.
    return Json();
}

}  // namespace Platform::detail
