#pragma once
// Table files and row texts. Include from .cpp files only: it brings in the JSON library.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/JsonTape.h"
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

// Where a value sits in its table ("work row 3 field 'c'[2]"). Its text is written only for a failure:
// building it for every field of every row was most of a table's load.
class Where {
public:
    Where(const std::string& text) : m_text(&text) {}  // NOLINT: a plain text is a place too.
    static Where Row(const std::string& tableName, size_t row) { return Where(&tableName, nullptr, Kind::Row, nullptr, row); }
    Where Field(const char* field) const { return Where(nullptr, this, Kind::Field, field, 0); }
    Where Index(size_t index) const { return Where(nullptr, this, Kind::Index, nullptr, index); }
    // A part of a record value (".r", ".x").
    Where Part(const char* suffix) const { return Where(nullptr, this, Kind::Part, suffix, 0); }

    std::string Text() const {
        std::string text = m_parent ? m_parent->Text() : *m_text;
        switch (m_kind) {
        case Kind::Plain: break;
        case Kind::Row: text += " row " + std::to_string(m_index); break;
        case Kind::Field: text += std::string(" field '") + m_name + "'"; break;
        case Kind::Index: text += "[" + std::to_string(m_index) + "]"; break;
        case Kind::Part: text += m_name; break;
        }
        return text;
    }

private:
    enum class Kind { Plain, Row, Field, Index, Part };
    Where(const std::string* text, const Where* parent, Kind kind, const char* name, size_t index)
        : m_text(text), m_parent(parent), m_kind(kind), m_name(name), m_index(index) {}

    const std::string* m_text = nullptr;
    const Where* m_parent = nullptr;
    Kind m_kind = Kind::Plain;
    const char* m_name = nullptr;
    size_t m_index = 0;
};

[[noreturn]] inline void Fail(const Where& where, const std::string& what) { Fail(where.Text(), what); }

inline float ReadNumber(const nlohmann::json& j, const Where& where) {
    if (!j.is_number()) Fail(where, "expected a number, found " + std::string(j.type_name()));
    const double v = j.get<double>();
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) Fail(where, "number out of range");
    return static_cast<float>(v);
}

template <class T>
void Read(const nlohmann::json& j, T& out, const Where& where) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(where, "expected text, found " + std::string(j.type_name()));
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(where, "expected true or false, found " + std::string(j.type_name()));
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadNumber(j, where);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) Fail(where, "expected a number, found " + std::string(j.type_name()));
        out = j.get<double>();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        if (!j.is_number_integer()) Fail(where, "expected a whole number, found " + std::string(j.type_name()));
        // Above the signed 64-bit range the number is kept unsigned, and would wrap in a signed read.
        const bool above = j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max());
        const auto v = above ? 0 : j.get<long long>();
        if (above || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail(where, "number out of 32-bit range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, Platform::Color>) {
        if (!j.is_object()) Fail(where, "expected a colour {r, g, b, a}, found " + std::string(j.type_name()));
        for (const char* c : {"r", "g", "b", "a"})
            if (!j.contains(c)) Fail(where, std::string("colour without ") + c);
        out = Platform::Color(ReadNumber(j["r"], where.Part(".r")), ReadNumber(j["g"], where.Part(".g")), ReadNumber(j["b"], where.Part(".b")),
                              ReadNumber(j["a"], where.Part(".a")));
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        if (!j.is_object() || !j.contains("x") || !j.contains("y")) Fail(where, "expected a vector {x, y}");
        out = glm::vec2(ReadNumber(j["x"], where.Part(".x")), ReadNumber(j["y"], where.Part(".y")));
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(where, "expected an array, found " + std::string(j.type_name()));
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            Read(j[i], item, where.Index(i));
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
Row ReadRow(const nlohmann::json& j, const Detail::Where& where) {
    if (!j.is_object()) Detail::Fail(where, "expected an object, found " + std::string(j.type_name()));
    Row row = MasterRowAccess::Make<Row>();
    MasterRowAccess::Visit(row, [&](const char* field, auto& value) {
        auto it = j.find(field);
        if (it == j.end()) Detail::Fail(where, std::string("field '") + field + "' is missing");
        Detail::Read(*it, value, where.Field(field));
    });
    return row;
}
template <class Row>
Row ReadRow(const nlohmann::json& j, const std::string& where) {
    return ReadRow<Row>(j, Detail::Where(where));
}

// One value of outside data that is no table of rows (a stored record, a stage, a list of its own form),
// read with the tables' checks: a failure (MasterDataException) names `where` and what is wrong.
template <class T>
T ReadValue(const nlohmann::json& j, const std::string& where) {
    T value{};
    Detail::Read(j, value, Detail::Where(where));
    return value;
}
// The member `name` of an object, which must be there; `where` names the object.
template <class T>
T ReadMember(const nlohmann::json& object, const char* name, const std::string& where) {
    const std::string at = where + " field '" + name + "'";
    if (!object.is_object()) Detail::Fail(where, "expected an object, found " + std::string(object.type_name()));
    const auto it = object.find(name);
    if (it == object.end()) Detail::Fail(at, "is missing");
    return ReadValue<T>(*it, at);
}

namespace Detail {

// The rows read straight from the text (JsonTape). Whatever it would not read exactly as the tree
// does (a damaged file, a member it does not know, a name written twice or with escapes, a number the
// tree keeps otherwise) it refuses, and the tree reads the file: same rows, same messages.
struct TapeRefusal {};

template <class T>
void ReadTaped(const JsonTape& tape, uint32_t index, T& out);

template <class Row>
Row ReadTapedRow(const JsonTape& tape, uint32_t index) {
    const JsonTape::Node& object = tape.At(index);
    constexpr uint32_t MAX_MEMBERS = 64;
    if (object.kind != JsonTape::Kind::Object || object.count > MAX_MEMBERS) throw TapeRefusal{};
    uint32_t names[MAX_MEMBERS];
    for (uint32_t i = 0, name = index + 1; i < object.count; ++i, name = tape.At(name + 1).next) names[i] = name;
    Row row = MasterRowAccess::Make<Row>();
    uint32_t fields = 0;
    uint32_t next = 0;  // the files keep field order, so the next member is the first one tried
    MasterRowAccess::Visit(row, [&](const char* field, auto& value) {
        ++fields;
        const std::string_view wanted(field);
        for (uint32_t tried = 0; tried < object.count; ++tried) {
            const uint32_t at = next + tried < object.count ? next + tried : next + tried - object.count;
            if (tape.Text(tape.At(names[at])) != wanted) continue;
            ReadTaped(tape, names[at] + 1, value);
            next = at + 1;
            return;
        }
        throw TapeRefusal{};
    });
    // As many members as fields, each field found once: no member unknown or named twice.
    if (fields != object.count) throw TapeRefusal{};
    return row;
}

template <class T>
void ReadTaped(const JsonTape& tape, uint32_t index, T& out) {
    const JsonTape::Node& node = tape.At(index);
    if constexpr (std::is_same_v<T, std::string>) {
        if (node.kind != JsonTape::Kind::String) throw TapeRefusal{};
        if (node.plain) out.assign(tape.Text(node));
        else tape.Unescape(node, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (node.kind != JsonTape::Kind::True && node.kind != JsonTape::Kind::False) throw TapeRefusal{};
        out = node.kind == JsonTape::Kind::True;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!tape.Float(node, out)) throw TapeRefusal{};
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        int value = 0;
        if (!tape.Int(node, value)) throw TapeRefusal{};
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, Platform::Color> || std::is_same_v<T, glm::vec2>) {
        constexpr bool COLOR = std::is_same_v<T, Platform::Color>;
        constexpr const char* PARTS[] = {COLOR ? "r" : "x", COLOR ? "g" : "y", "b", "a"};
        constexpr uint32_t COUNT = COLOR ? 4 : 2;
        if (node.kind != JsonTape::Kind::Object || node.count != COUNT) throw TapeRefusal{};
        float values[4] = {};
        for (uint32_t i = 0; i < COUNT; ++i) {
            const uint32_t member = tape.Member(index, PARTS[i]);
            if (member == JsonTape::NONE || !tape.Float(tape.At(member), values[i])) throw TapeRefusal{};
        }
        if constexpr (COLOR) out = Platform::Color(values[0], values[1], values[2], values[3]);
        else out = glm::vec2(values[0], values[1]);
    } else if constexpr (IsVector<T>::value) {
        if (node.kind != JsonTape::Kind::Array) throw TapeRefusal{};
        out.clear();
        out.reserve(node.count);
        for (uint32_t i = 0, item = index + 1; i < node.count; ++i, item = tape.At(item).next) {
            typename T::value_type value{};
            ReadTaped(tape, item, value);
            out.push_back(std::move(value));
        }
    } else if constexpr (requires(const nlohmann::json& jj, T& t) { from_json(jj, t); }) {
        // Record types with their own JSON form: a tree of just this value.
        const nlohmann::json j = nlohmann::json::parse(tape.Text(node), nullptr, false);
        if (j.is_discarded()) throw TapeRefusal{};
        try {
            from_json(j, out);
        } catch (...) {
            throw TapeRefusal{};
        }
    } else {
        static_assert(sizeof(T) == 0, "unsupported master field type");
    }
}

// The rows of the array `arrayName` of a table file through the tape; false when it refuses them.
template <class Row>
bool ReadTapedRows(const std::string& text, const char* arrayName, std::vector<Row>& rows) {
    JsonTape tape;
    bool read = false;
    try {
        read = tape.ForEachItem(text, arrayName, [&](const JsonTape& item, size_t index, size_t left) {
            // Rows are alike in length: the first one sizes the rest, with some to spare, since running
            // short moves every row read so far.
            if (index == 0) rows.reserve(1 + left / (item.At(0).end - item.At(0).begin + 1) * 9 / 8);
            rows.push_back(ReadTapedRow<Row>(item, 0));
            return true;
        });
    } catch (const TapeRefusal&) {
    }
    if (!read) rows.clear();
    // Room never filled is never touched, so it costs no memory; a copy to trim a little would cost a
    // fifth of a large table's load. Only a first row far shorter than the rest is worth it.
    else if (rows.capacity() > rows.size() + rows.size() / 2 + 16) rows.shrink_to_fit();
    return read;
}

// The same through the document tree: what names a failure.
template <class Row>
std::vector<Row> ParseTreeRows(const std::string& text, const std::string& tableName, const char* arrayName, const char* noArray) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) Fail(tableName, "the file is not valid JSON");
    if (!doc.is_object() || !doc.contains(arrayName) || !doc[arrayName].is_array()) Fail(tableName, noArray);
    const nlohmann::json& all = doc[arrayName];
    std::vector<Row> rows;
    rows.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) rows.push_back(ReadRow<Row>(all[i], Where::Row(tableName, i)));
    return rows;
}

}  // namespace Detail

// The rows of a table file whose rows are the array `arrayName`; failures name the table, the row
// index and the field, or say `noArray` when there is no such array.
template <class Row>
std::vector<Row> ParseRowArray(const std::string& text, const std::string& tableName, const char* arrayName, const char* noArray) {
    std::vector<Row> rows;
    if (Detail::ReadTapedRows(text, arrayName, rows)) return rows;
    return Detail::ParseTreeRows<Row>(text, tableName, arrayName, noArray);
}

// The rows of a table file {"m_all": [ ... ]}.
template <class Row>
std::vector<Row> ParseRows(const std::string& text, const std::string& tableName) {
    return ParseRowArray<Row>(text, tableName, "m_all", "no row array m_all");
}

template <class Row>
std::string ToString(const Row& row);

// For the tests: empty when the tape reads the table and gives the tree's rows, else what differs.
template <class Row>
std::string TapeDifference(const std::string& text, const std::string& tableName, const char* arrayName = "m_all") {
    std::vector<Row> taped;
    if (!Detail::ReadTapedRows(text, arrayName, taped)) return tableName + ": the tape refused it";
    const std::vector<Row> tree = Detail::ParseTreeRows<Row>(text, tableName, arrayName, "no row array");
    if (taped.size() != tree.size()) return tableName + ": " + std::to_string(taped.size()) + " rows, the tree has " + std::to_string(tree.size());
    for (size_t i = 0; i < tree.size(); ++i) {
        const std::string a = ToString(taped[i]);
        const std::string b = ToString(tree[i]);
        if (a != b) return tableName + " row " + std::to_string(i) + ": " + a + " but the tree reads " + b;
    }
    return {};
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
