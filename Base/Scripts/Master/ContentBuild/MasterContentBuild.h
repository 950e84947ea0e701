#pragma once
// The content build step of the stored tables. Include from .cpp files only: it brings in the JSON library.
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"

namespace MyProject::MasterContentBuild {

namespace Detail {
// Columns are one letter (a, b, ...); derived values carry a digit (a1, b1, a10).
inline bool IsDerivedField(const char* field) {
    for (const char* c = field; *c; ++c)
        if (*c >= '0' && *c <= '9') return true;
    return false;
}
}  // namespace Detail

// One authored row: every column must be there; derived values may be missing, and those present are
// kept only where Import does not compute them (picture measurements set when the content is built).
template <class Row>
Row ReadSourceRow(const nlohmann::json& j, const MasterJson::Detail::Where& where) {
    if (!j.is_object()) MasterJson::Detail::Fail(where, "expected an object, found " + std::string(j.type_name()));
    Row row = MasterRowAccess::Make<Row>();
    MasterRowAccess::Visit(row, [&](const char* field, auto& value) {
        auto it = j.find(field);
        if (it == j.end()) {
            if (Detail::IsDerivedField(field)) return;
            MasterJson::Detail::Fail(where, std::string("field '") + field + "' is missing");
        }
        MasterJson::Detail::Read(*it, value, where.Field(field));
    });
    MasterRowAccess::Import(row);
    return row;
}

// The rows of an authored table text {"m_all": [...]} with their derived values computed.
template <class Row>
std::vector<Row> ParseSourceRows(const std::string& text, const std::string& tableName) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) MasterJson::Detail::Fail(tableName, "the file is not valid JSON");
    if (!doc.is_object() || !doc.contains("m_all") || !doc["m_all"].is_array()) MasterJson::Detail::Fail(tableName, "no row array m_all");
    std::vector<Row> rows;
    for (size_t i = 0; i < doc["m_all"].size(); ++i)
        rows.push_back(ReadSourceRow<Row>(doc["m_all"][i], MasterJson::Detail::Where::Row(tableName, i)));
    return rows;
}

// The source field of a table text, or the empty text.
inline std::string SourceOf(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object() && doc.contains("source") && doc["source"].is_string()) return doc["source"].get<std::string>();
    return {};
}

// The stored table text of an authored one: rows rebuilt, source kept.
template <class Row>
std::string Rebuild(const std::string& text, const std::string& tableName) {
    return MasterJson::ToTableText(ParseSourceRows<Row>(text, tableName), SourceOf(text));
}

}  // namespace MyProject::MasterContentBuild
