#pragma once
// Table files and row texts. Include from .cpp files only: it brings in the JSON library.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Platform/Core/Color.h"

namespace MyProject::MasterJson {

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) { throw MasterDataException(where + ": " + what); }

inline float ReadNumber(const nlohmann::json& j, const std::string& where) {
    if (!j.is_number()) Fail(where, "expected a number, found " + std::string(j.type_name()));
    return j.get<float>();
}

template <class T>
void Read(const nlohmann::json& j, T& out, const std::string& where) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(where, "expected text, found " + std::string(j.type_name()));
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(where, "expected true or false, found " + std::string(j.type_name()));
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadNumber(j, where);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        if (!j.is_number_integer()) Fail(where, "expected a whole number, found " + std::string(j.type_name()));
        const auto v = j.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail(where, "number out of 32-bit range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, Platform::Color>) {
        if (!j.is_object()) Fail(where, "expected a colour {r, g, b, a}, found " + std::string(j.type_name()));
        for (const char* c : {"r", "g", "b", "a"})
            if (!j.contains(c)) Fail(where, std::string("colour without ") + c);
        out = Platform::Color(ReadNumber(j["r"], where + ".r"), ReadNumber(j["g"], where + ".g"), ReadNumber(j["b"], where + ".b"),
                              ReadNumber(j["a"], where + ".a"));
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        if (!j.is_object() || !j.contains("x") || !j.contains("y")) Fail(where, "expected a vector {x, y}");
        out = glm::vec2(ReadNumber(j["x"], where + ".x"), ReadNumber(j["y"], where + ".y"));
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(where, "expected an array, found " + std::string(j.type_name()));
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            Read(j[i], item, where + "[" + std::to_string(i) + "]");
            out.push_back(std::move(item));
        }
    } else if constexpr (requires(const nlohmann::json& jj, T& t) { from_json(jj, t); }) {
        // Record types with their own JSON form (KanjiRubyData).
        try {
            from_json(j, out);
        } catch (const nlohmann::json::exception& e) {
            Fail(where, e.what());
        }
    } else {
        static_assert(sizeof(T) == 0, "unsupported master field type");
    }
}

template <class T>
nlohmann::ordered_json Write(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_same_v<T, Platform::Color>) {
        return nlohmann::ordered_json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}};
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return nlohmann::ordered_json{{"x", v.x}, {"y", v.y}};
    } else if constexpr (IsVector<T>::value) {
        auto arr = nlohmann::ordered_json::array();
        for (const auto& item : v) arr.push_back(Write(item));
        return arr;
    } else if constexpr (requires(nlohmann::json& jj, const T& t) { to_json(jj, t); } && !std::is_arithmetic_v<T> &&
                         !std::is_same_v<T, std::string>) {
        nlohmann::json plain;
        to_json(plain, v);
        return nlohmann::ordered_json::parse(plain.dump());
    } else {
        return nlohmann::ordered_json(v);
    }
}

}  // namespace Detail

// One row from its JSON object; every stored field must be present with its type.
template <class Row>
Row ReadRow(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) Detail::Fail(where, "expected an object, found " + std::string(j.type_name()));
    Row row = MasterRowAccess::Make<Row>();
    MasterRowAccess::Visit(row, [&](const char* field, auto& value) {
        auto it = j.find(field);
        if (it == j.end()) Detail::Fail(where, std::string("field '") + field + "' is missing");
        Detail::Read(*it, value, where + " field '" + field + "'");
    });
    return row;
}

// The rows of a table file {"m_all": [ ... ]}; failures name the table, the row index and the field.
template <class Row>
std::vector<Row> ParseRows(const std::string& text, const std::string& tableName) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) Detail::Fail(tableName, "the file is not valid JSON");
    if (!doc.is_object() || !doc.contains("m_all") || !doc["m_all"].is_array()) Detail::Fail(tableName, "no row array m_all");
    const nlohmann::json& all = doc["m_all"];
    std::vector<Row> rows;
    rows.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) rows.push_back(ReadRow<Row>(all[i], tableName + " row " + std::to_string(i)));
    return rows;
}

// The row's stored fields as indented JSON, in field order.
template <class Row>
std::string ToString(const Row& row) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    MasterRowAccess::Visit(row, [&](const char* field, const auto& value) { out[field] = Detail::Write(value); });
    return out.dump(4);
}

// The rows as a table file, as the content tools write it.
template <class Row>
std::string ToTableText(const std::vector<Row>& rows, const std::string& source) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const Row& row : rows) all.push_back(nlohmann::ordered_json::parse(ToString(row)));
    return nlohmann::ordered_json{{"source", source}, {"m_all", all}}.dump(1);
}

}  // namespace MyProject::MasterJson
