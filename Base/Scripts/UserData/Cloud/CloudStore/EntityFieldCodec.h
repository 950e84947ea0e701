/*
 * Gives the record types one Read overload per member type, so a FromMap only pairs keys with
 * members and the member's type picks the conversion. The overloads share Find for the lookup but
 * differ in what a value of the wrong type does to the member. ToValue is the writing side for
 * optional arrays, and the vector conversions do the element work in both directions.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

// Field-by-field reading and writing shared by the cloud record types. A field the document lacks keeps
// the record's default; an absent optional array is written as nothing, never as an empty array.
namespace MyProject::EntityFieldCodec {

using Platform::Cloud::Map;
using Platform::Cloud::Value;

// The pointer leads into the map itself, so it must not outlive the map or the entry.
inline const Value* Find(const Map& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

inline void Read(const Map& map, std::string_view key, std::string& out) {
    if (auto v = Find(map, key)) out = v->AsString(out);
}
inline void Read(const Map& map, std::string_view key, int32_t& out) {
    if (auto v = Find(map, key)) out = v->AsInt32(out);
}
inline void Read(const Map& map, std::string_view key, bool& out) {
    if (auto v = Find(map, key)) out = v->AsBool(out);
}
inline void Read(const Map& map, std::string_view key, TimeValue& out) {
    // A present value that is no time stamp turns the member into nothing, replacing even a
    // server-time default.
    if (auto v = Find(map, key)) out = TimeValue::FromValue(*v);
}
inline void Read(const Map& map, std::string_view key, Map& out) {
    if (auto v = Find(map, key); v && v->Type() == Platform::Cloud::ValueType::Map) out = v->AsMap();
}

std::vector<int32_t> ToInt32s(const Value& value);
std::vector<std::string> ToStrings(const Value& value);
Value FromInt32s(const std::vector<int32_t>& values);
Value FromStrings(const std::vector<std::string>& values);
Value FromReferences(const std::vector<std::string>& paths);
// Document paths of the reference values in an array; other elements are skipped.
std::vector<std::string> ToReferences(const Value& value);

inline void Read(const Map& map, std::string_view key, std::vector<std::string>& out) {
    // A plain vector has no absent state, so null or another non-array value leaves it unchanged,
    // unlike the optional overloads below.
    if (auto v = Find(map, key); v && v->Type() == Platform::Cloud::ValueType::Array) out = ToStrings(*v);
}
inline void Read(const Map& map, std::string_view key, std::optional<std::vector<int32_t>>& out) {
    if (auto v = Find(map, key)) {
        // Null clears the member, so an array that ToValue wrote as absent reads back as absent.
        if (v->Type() == Platform::Cloud::ValueType::Array) out = ToInt32s(*v);
        else out.reset();
    }
}
inline void Read(const Map& map, std::string_view key, std::optional<std::vector<std::string>>& out) {
    if (auto v = Find(map, key)) {
        if (v->Type() == Platform::Cloud::ValueType::Array) out = ToStrings(*v);
        else out.reset();
    }
}

// Only a missing vector becomes null; one that is present but empty is written as an empty array.
inline Value ToValue(const std::optional<std::vector<int32_t>>& values) { return values ? FromInt32s(*values) : Value::Null(); }
inline Value ToValue(const std::optional<std::vector<std::string>>& values) { return values ? FromStrings(*values) : Value::Null(); }

}  // namespace MyProject::EntityFieldCodec
