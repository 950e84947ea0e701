/*
 * Converts between cloud array values and plain vectors, element by element and in order. The
 * integer and string readers return one entry per array element, while the reference reader can
 * return fewer. The writers wrap a freshly built array, so an empty vector becomes an empty array
 * and not null.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject::EntityFieldCodec {

using Platform::Cloud::Array;
using Platform::Cloud::ValueType;

std::vector<int32_t> ToInt32s(const Value& value) {
    std::vector<int32_t> out;
    out.reserve(value.AsArray().size());
    for (const Value& v : value.AsArray()) out.push_back(v.AsInt32());
    return out;
}

std::vector<std::string> ToStrings(const Value& value) {
    std::vector<std::string> out;
    out.reserve(value.AsArray().size());
    for (const Value& v : value.AsArray()) out.push_back(v.AsString());
    return out;
}

Value FromInt32s(const std::vector<int32_t>& values) {
    Array a;
    a.reserve(values.size());
    for (int32_t v : values) a.emplace_back(v);
    return Value(std::move(a));
}

Value FromStrings(const std::vector<std::string>& values) {
    Array a;
    a.reserve(values.size());
    for (const std::string& v : values) a.emplace_back(v);
    return Value(std::move(a));
}

Value FromReferences(const std::vector<std::string>& paths) {
    Array a;
    a.reserve(paths.size());
    for (const std::string& p : paths) a.push_back(Value::Reference(p));
    return Value(std::move(a));
}

std::vector<std::string> ToReferences(const Value& value) {
    std::vector<std::string> out;
    for (const Value& v : value.AsArray()) {
        // For the elements reference, number, reference the result holds two paths, so an index in
        // the result need not match the index in the array.
        if (auto path = v.AsReference()) out.push_back(std::move(*path));
    }
    return out;
}

}  // namespace MyProject::EntityFieldCodec
