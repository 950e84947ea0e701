/*
 * Turns a document's fields into JSON text and back. Encode walks the map recursively through
 * MapToJson and ToJson; Decode parses the text and walks it back through MapFromJson and FromJson.
 * Both directions must agree on the tags and on the escaping of '$' keys, so a change on one side
 * needs its counterpart on the other. Text that parses but breaks the form ends in Malformed,
 * wherever in the tree it is found.
 */
#include "Platform/Cloud/ValueCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud::ValueCodec {
namespace {
using Json = nlohmann::json;

// Doubling a leading '$' keeps field names apart from tags: a map whose one field is "$t" is
// stored under "$$t", so it cannot read back as a timestamp.
std::string EscapeKey(const std::string& key) { return !key.empty() && key[0] == '$' ? "$" + key : key; }

Json ToJson(const Value& v);

Json MapToJson(const Map& m) {
    Json out = Json::object();
    for (const auto& [k, v] : m) out[EscapeKey(k)] = ToJson(v);
    return out;
}

Json ToJson(const Value& v) {
    switch (v.Type()) {
        case ValueType::Null: return nullptr;
        case ValueType::Bool: return v.AsBool();
        case ValueType::Integer: return v.AsInt64();
        case ValueType::Double: {
            double d = v.AsDouble();
            // JSON has no literal for NaN or infinity, and nlohmann would write them as null, so
            // they go out as tagged strings.
            if (std::isnan(d)) return Json{{"$d", "nan"}};
            if (std::isinf(d)) return Json{{"$d", d > 0 ? "inf" : "-inf"}};
            return d;
        }
        case ValueType::String: return v.AsString();
        case ValueType::Timestamp: {
            auto t = *v.AsTimestamp();
            return Json{{"$t", Json::array({t.seconds, t.nanoseconds})}};
        }
        case ValueType::Reference: return Json{{"$r", *v.AsReference()}};
        case ValueType::Array: {
            Json out = Json::array();
            for (const auto& e : v.AsArray()) out.push_back(ToJson(e));
            return out;
        }
        case ValueType::Map: return MapToJson(v.AsMap());
        case ValueType::ServerTimestamp:
        case ValueType::Delete: break;
    }
    // Placeholders are resolved before anything is stored.
    throw CloudException(ErrorKind::Internal, "A write placeholder reached the stored form.");
}

[[noreturn]] void Malformed(const std::string& why) {
    throw CloudException(ErrorKind::MalformedData, "Stored document is malformed: " + why);
}

Value FromJson(const Json& j);

Map MapFromJson(const Json& j) {
    Map out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Undoes EscapeKey by dropping one '$': "$$t" becomes "$t" and "$$" becomes "$". A key
        // with a single leading '$' stays as it is.
        std::string name = key.size() > 1 && key[0] == '$' && key[1] == '$' ? key.substr(1) : key;
        out.emplace(std::move(name), FromJson(it.value()));
    }
    return out;
}

Value FromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return Value();
        case Json::value_t::boolean: return Value(j.get<bool>());
        case Json::value_t::number_integer: return Value(j.get<int64_t>());
        // The parser gives non-negative integers this type, so an ordinary 5 arrives here. Above
        // INT64_MAX the cast would turn the number negative, hence the check.
        case Json::value_t::number_unsigned: {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(INT64_MAX)) Malformed("integer out of range");
            return Value(static_cast<int64_t>(u));
        }
        case Json::value_t::number_float: return Value(j.get<double>());
        case Json::value_t::string: return Value(j.get<std::string>());
        case Json::value_t::array: {
            Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(FromJson(e));
            return Value(std::move(a));
        }
        case Json::value_t::object: {
            // A tagged object has exactly one key. An object with more keys, or whose one key is
            // no known tag, falls through and reads as a map.
            if (j.size() == 1) {
                auto it = j.begin();
                const std::string& tag = it.key();
                if (tag == "$t") {
                    const Json& t = it.value();
                    if (!t.is_array() || t.size() != 2 || !t[0].is_number_integer() || !t[1].is_number_integer()) {
                        Malformed("bad timestamp");
                    }
                    // Through the integers' own check: one beyond 64 bits is refused, not wrapped.
                    const int64_t seconds = FromJson(t[0]).AsInt64();
                    const int64_t nanos = FromJson(t[1]).AsInt64();
                    // Must come before the narrowing cast: 3000000000 fits in 64 bits but would
                    // become -1294967296 as int32_t.
                    if (nanos < std::numeric_limits<int32_t>::min() || nanos > std::numeric_limits<int32_t>::max()) Malformed("bad timestamp");
                    return Value(Timestamp{seconds, static_cast<int32_t>(nanos)});
                }
                if (tag == "$r") {
                    if (!it.value().is_string()) Malformed("bad reference");
                    return Value::Reference(it.value().get<std::string>());
                }
                if (tag == "$d") {
                    // A tag value that is no string is read as an empty one, matches none of the
                    // three names and ends in Malformed.
                    std::string s = it.value().is_string() ? it.value().get<std::string>() : std::string();
                    if (s == "nan") return Value(std::nan(""));
                    if (s == "inf") return Value(HUGE_VAL);
                    if (s == "-inf") return Value(-HUGE_VAL);
                    Malformed("bad double");
                }
            }
            return Value(MapFromJson(j));
        }
        default: Malformed("unexpected JSON type");
    }
}

}  // namespace

std::string Encode(const Map& fields) { return MapToJson(fields).dump(); }

Map Decode(std::string_view text) {
    // The last argument turns off parser exceptions: bad syntax yields a discarded value, which
    // the next check reports as MalformedData.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) Malformed("not a JSON object");
    // The top level skips FromJson, so tags are recognised just in the values below it.
    return MapFromJson(j);
}

}  // namespace Platform::Cloud::ValueCodec
