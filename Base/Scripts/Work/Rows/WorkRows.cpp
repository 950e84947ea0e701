/*
 * Reads work rows and level rows from JSON into one checked WorkRows set and finds things in it.
 * Shipped gathers the files under the current resource root, shares an earlier set when files and
 * table faults agree, and otherwise calls Parse. Parse reads the documents, then the kinds, then
 * the rows, because a row is checked against its kind. Helpers report bad data by throwing
 * MasterDataException; Parse passes it on or, when given leftOut, notes the fault and goes on.
 * Rows point at their kinds and the index points at rows, so those objects must keep their
 * addresses.
 */
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Master/Framework/JsonTape.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/MasterTableList.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Resources/TextDecoding.h"

namespace MyProject {

namespace {

using Json = nlohmann::json;

// Throws the one exception type that Parse can turn into a file left out; another type would end
// the whole read.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw MasterDataException(where + ": " + what); }

// One wording for both uses in Parse, the fault that throws and the fault that is only noted. The
// fault text has no subject, as in "does not exist", because the path stands before it.
std::string TableFaultText(const std::string& where, const std::string& key, const std::string& path, const std::string& fault) {
    return where + ": table " + key + " " + path + " " + fault;
}

const char* KindName(JsonTape::Kind kind) {
    switch (kind) {
        case JsonTape::Kind::Object: return "an object";
        case JsonTape::Kind::Array: return "a list";
        case JsonTape::Kind::String: return "text";
        case JsonTape::Kind::Number: return "a number";
        case JsonTape::Kind::True:
        case JsonTape::Kind::False: return "true or false";
        case JsonTape::Kind::Null: return "null";
    }
    return "?";
}

// A table no listed row class reads by its name (the work reads it with the class its code names): its
// text holds {"m_all": [rows]}, each row an object, and each field holds one kind of value in every
// row, the items of a list field one kind too, as one row class reads them all. The message has the
// form of the row reader's.
void CheckRowsHoldTogether(const std::string& text, const std::string& tableName) {
    using Kind = JsonTape::Kind;
    // The kind a field had when first met, and the row where that was, kept so that a later
    // mismatch can name both rows.
    struct Seen {
        Kind kind;
        size_t row;
    };
    std::map<std::string, Seen, std::less<>> seen;  // "name", or "name[]" for a list's items
    std::string fault;
    // The first row that has a field fixes its kind. If m_size is 3 in row 0 and "big" in row 2,
    // the fault reads "field 'm_size': a number in row 0, text in row 2". Only fields that are
    // present are compared, so a row may lack one; null counts as a kind of its own.
    const auto check = [&](std::string_view field, Kind kind, size_t row) {
        // True and false are separate kinds on the tape but one type of field, so they are folded
        // together before comparing.
        if (kind == Kind::False) kind = Kind::True;
        auto it = seen.find(field);
        if (it == seen.end()) {
            seen.emplace(std::string(field), Seen{kind, row});
            return true;
        }
        if (it->second.kind == kind) return true;
        fault = tableName + " field '" + std::string(field) + "': " + KindName(it->second.kind) + " in row " + std::to_string(it->second.row) +
                ", " + KindName(kind) + " in row " + std::to_string(row);
        return false;
    };
    JsonTape tape;
    std::string items;
    // The callback returns false to stop at the first fault, with the reason left in fault.
    const bool read = tape.ForEachItem(text, "m_all", [&](const JsonTape& row, size_t index, size_t) {
        const JsonTape::Node& object = row.At(0);
        if (object.kind != Kind::Object) {
            fault = tableName + " row " + std::to_string(index) + ": not an object";
            return false;
        }
        // Node 0 is the row itself; from node 1 on, each member is a name node followed by its
        // value. For {"a":1,"b":[2,3]} the names are at 1 and 3, the values at 2 and 4, and the
        // items of b at 5 and 6. value.next leads past all that a value contains, so nested
        // objects are skipped whole.
        uint32_t at = 1;
        for (uint32_t member = 0; member < object.count; ++member) {
            const std::string_view name = row.Text(row.At(at));
            const JsonTape::Node& value = row.At(at + 1);
            if (!check(name, value.kind, index)) return false;
            if (value.kind == Kind::Array) {
                items.assign(name).append("[]");
                for (uint32_t item = at + 2, n = 0; n < value.count; ++n, item = row.At(item).next)
                    if (!check(items, row.At(item).kind, index)) return false;
            }
            at = value.next;
        }
        return true;
    });
    // Tested before read, so a precise fault is not hidden behind the general message below.
    if (!fault.empty()) throw MasterDataException(fault);
    if (!read) Fail(tableName, "the file is not valid JSON or has no row array m_all");
}

// The reference points into object, which must outlive it. The message names the type found, not
// the one expected.
const Json& Field(const Json& object, const char* name, Json::value_t type, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) Fail(where, std::string("no \"") + name + "\"");
    // The parser stores a whole number without a minus sign as unsigned, a type of its own, so
    // comparing with number_integer alone would refuse a plain 5. is_number_integer takes both
    // forms.
    const bool ok = type == Json::value_t::number_integer ? it->is_number_integer() : it->type() == type;
    if (!ok) Fail(where, std::string("\"") + name + "\" is " + it->type_name());
    return *it;
}

std::string Text(const Json& object, const char* name, const std::string& where) {
    return Field(object, name, Json::value_t::string, where).get<std::string>();
}

// A misspelt key fails here instead of being passed over, which would quietly leave a default in
// force. A key newly read by the code must also be added to the list its caller passes.
void CheckKeys(const Json& object, std::initializer_list<const char*> known, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) Fail(where, "unknown field \"" + key + "\"");
    }
}

// The match is exact, including case: "int" is a type and "Int" is not.
WorkParamSpec::Type TypeOf(const std::string& name, const std::string& where) {
    static const std::pair<const char*, WorkParamSpec::Type> kTypes[] = {
        {"int", WorkParamSpec::Type::Int},          {"float", WorkParamSpec::Type::Float},     {"bool", WorkParamSpec::Type::Bool},
        {"string", WorkParamSpec::Type::String},    {"choice", WorkParamSpec::Type::Choice},   {"ints", WorkParamSpec::Type::Ints},
        {"strings", WorkParamSpec::Type::Strings},
    };
    for (const auto& [text, type] : kTypes)
        if (name == text) return type;
    Fail(where, "unknown parameter type \"" + name + "\"");
}

// Both ends are allowed values, and an end that is not given is open. With min 1 and max 10, 10
// passes and 12 fails as "is 12.0, outside 1.0..10.0"; without a min the text before the dots is
// empty.
void CheckRange(double value, const WorkParamSpec& spec, const std::string& where) {
    if ((spec.min && value < *spec.min) || (spec.max && value > *spec.max)) {
        Fail(where, "\"" + spec.name + "\" is " + Json(value).dump() + ", outside " + (spec.min ? Json(*spec.min).dump() : "") + ".." +
                        (spec.max ? Json(*spec.max).dump() : ""));
    }
}

// One value as its spec types it; throws naming the parameter.
WorkParamValue ReadValue(const Json& j, const WorkParamSpec& spec, const std::string& where) {
    // Names the parameter for the messages made here. CheckRange gets the plain where, since it
    // adds the name itself.
    const std::string at = where + " \"" + spec.name + "\"";
    switch (spec.type) {
        case WorkParamSpec::Type::Int:
            // JSON 3.0 is a floating number and is refused here, while a Float parameter takes
            // both 3 and 3.0. The range is tested on the double before the value is read as an
            // int.
            if (!j.is_number_integer()) Fail(at, std::string("expected a whole number, found ") + j.type_name());
            CheckRange(j.get<double>(), spec, where);
            return MasterJson::ReadValue<int>(j, at);
        case WorkParamSpec::Type::Float:
            if (!j.is_number()) Fail(at, std::string("expected a number, found ") + j.type_name());
            CheckRange(j.get<double>(), spec, where);
            return MasterJson::ReadValue<float>(j, at);
        case WorkParamSpec::Type::Bool:
            if (!j.is_boolean()) Fail(at, std::string("expected true or false, found ") + j.type_name());
            return j.get<bool>();
        case WorkParamSpec::Type::String:
            if (!j.is_string()) Fail(at, std::string("expected text, found ") + j.type_name());
            return j.get<std::string>();
        case WorkParamSpec::Type::Choice: {
            if (!j.is_string()) Fail(at, std::string("expected one of its choices, found ") + j.type_name());
            std::string value = j.get<std::string>();
            if (std::find(spec.choices.begin(), spec.choices.end(), value) == spec.choices.end()) Fail(at, "\"" + value + "\" is not one of its choices");
            return value;
        }
        case WorkParamSpec::Type::Ints: {
            if (!j.is_array()) Fail(at, std::string("expected a list of whole numbers, found ") + j.type_name());
            std::vector<int> values;
            // The range holds for each element, not for the length, so an empty list passes even
            // with a min.
            for (const Json& e : j) {
                if (!e.is_number_integer()) Fail(at, std::string("expected whole numbers, found ") + e.type_name());
                CheckRange(e.get<double>(), spec, where);
                values.push_back(MasterJson::ReadValue<int>(e, at));
            }
            return values;
        }
        case WorkParamSpec::Type::Strings: {
            if (!j.is_array()) Fail(at, std::string("expected a list of texts, found ") + j.type_name());
            std::vector<std::string> values;
            for (const Json& e : j) {
                if (!e.is_string()) Fail(at, std::string("expected texts, found ") + e.type_name());
                values.push_back(e.get<std::string>());
            }
            return values;
        }
    }
    Fail(at, "unknown type");
}

// A name the core does not fill would make Format throw when the task is shown; this moves the
// failure to loading.
void CheckTitleNames(const std::vector<std::string>& names, const WorkKind& kind, const std::string& where) {
    for (const std::string& name : names) {
        if (std::find(kind.titleValues.begin(), kind.titleValues.end(), name) == kind.titleValues.end())
            Fail(where, "the title names {" + name + "}, which kind " + kind.name + " does not fill");
    }
}

// Both fields must be there, though voices may be an empty list. The kind's titleValues must be
// filled before this is called, since the names are checked against them.
WorkRowTitle ReadTitle(const Json& j, const WorkKind& kind, const std::string& where) {
    if (!j.is_object()) Fail(where, "not an object");
    CheckKeys(j, {"text", "voices"}, where);
    WorkRowTitle title;
    title.text = Text(j, "text", where);
    for (const Json& v : Field(j, "voices", Json::value_t::array, where)) {
        if (!v.is_string()) Fail(where, "a voice is not text");
        title.voices.push_back(v.get<std::string>());
    }
    // Names throws FormatException for a bad brace or style. It is changed to MasterDataException
    // so that Parse can leave out this file alone and the message says where the title is.
    try {
        CheckTitleNames(WorkRowTitleFormat::Names(title), kind, where);
    } catch (const Platform::FormatException& e) {
        Fail(where, e.what());
    }
    return title;
}

// One title, or one per case when the kind's titles go by case.
std::map<std::string, WorkRowTitle, std::less<>> ReadTitles(const Json& given, const WorkKind& kind, const std::string& where) {
    std::map<std::string, WorkRowTitle, std::less<>> titles;
    if (!given.is_object()) Fail(where, "not an object");
    // A kind without cases has one title, stored under the key that WorkRow::Title looks up when
    // no case is named.
    if (kind.titleVariants.empty()) {
        titles.emplace("", ReadTitle(given, kind, where));
        return titles;
    }
    // Together with the loop after it, this makes the cases given exactly the cases of the kind:
    // an extra one fails here and an absent one fails there.
    for (const auto& [key, value] : given.items()) {
        if (std::find(kind.titleVariants.begin(), kind.titleVariants.end(), key) == kind.titleVariants.end())
            Fail(where, "kind " + kind.name + " has no title case \"" + key + "\"");
        titles.emplace(key, ReadTitle(value, kind, where + " " + key));
    }
    for (const std::string& variant : kind.titleVariants)
        if (!titles.contains(variant)) Fail(where, "no title for case \"" + variant + "\"");
    return titles;
}

// Reads one kind and checks it on its own; whether its name is already taken is for Parse to
// decide. level is filled only for the Levels set and otherwise keeps its initial state. The name
// is read first, so that later messages can carry it.
WorkKind ReadKind(const Json& j, const std::string& file, WorkRows::Set set, WorkRows::LevelKind& level) {
    if (!j.is_object()) Fail(file, "a kind is not an object");
    WorkKind kind;
    kind.name = Text(j, "kind", file + " kind");
    const std::string where = file + " kind " + kind.name;
    if (set == WorkRows::Set::Levels) {
        CheckKeys(j, {"kind", "comment", "template", "class", "cellClass", "cellTemplate", "dialogClass", "params", "tables", "title"}, where);
        // The result screen and its checks go by these, so a level kind gives all of them.
        kind.className = Text(j, "class", where);
        level.cellClass = Text(j, "cellClass", where);
        level.cellTemplatePath = Text(j, "cellTemplate", where);
        if (j.contains("dialogClass")) level.dialogClass = Text(j, "dialogClass", where);
    } else {
        CheckKeys(j, {"kind", "comment", "template", "class", "params", "tables", "title"}, where);
        // A work kind may leave its class out here; CheckClassesAgainstTemplates then reports the
        // empty name.
        if (j.contains("class")) kind.className = Text(j, "class", where);
    }
    kind.templatePath = Text(j, "template", where);
    kind.source = file;
    if (auto params = j.find("params"); params != j.end()) {
        if (!params->is_object()) Fail(where, "\"params\" is not an object");
        for (const auto& [name, p] : params->items()) {
            const std::string at = where + " parameter " + name;
            if (!p.is_object()) Fail(at, "not an object");
            CheckKeys(p, {"type", "min", "max", "choices", "default", "comment"}, at);
            WorkParamSpec spec;
            spec.name = name;
            spec.type = TypeOf(Text(p, "type", at), at);
            if (auto min = p.find("min"); min != p.end()) spec.min = MasterJson::ReadValue<double>(*min, at + " \"min\"");
            if (auto max = p.find("max"); max != p.end()) spec.max = MasterJson::ReadValue<double>(*max, at + " \"max\"");
            if (spec.type == WorkParamSpec::Type::Choice) {
                for (const Json& c : Field(p, "choices", Json::value_t::array, at)) spec.choices.push_back(c.get<std::string>());
                if (spec.choices.empty()) Fail(at, "no choices");
            }
            // The default passes the same checks as a row's value, so type, range and choices must
            // be read before it. With max 10, a default of 12 fails even if no row relies on it.
            if (auto value = p.find("default"); value != p.end()) {
                kind.defaults.emplace(name, ReadValue(*value, spec, at));
                spec.required = false;
            }
            kind.params.push_back(std::move(spec));
        }
    }
    // A "{name}" in the template is filled by the row: it must be a parameter every row has a word for.
    for (size_t open = kind.templatePath.find('{'); open != std::string::npos; open = kind.templatePath.find('{', open + 1)) {
        // PathOf searches for braces in the same way, so a template accepted here does not fail
        // there for an unclosed one.
        const size_t close = kind.templatePath.find('}', open);
        if (close == std::string::npos) Fail(where, "the template has an unclosed {");
        const std::string name = kind.templatePath.substr(open + 1, close - open - 1);
        const WorkParamSpec* spec = kind.FindParam(name);
        using Type = WorkParamSpec::Type;
        // These are the types PathOf can put into a path: an Int through std::to_string, the other
        // two through WorkRow::String. A bool or a list would throw there when the path is built.
        if (!spec || (spec->type != Type::Int && spec->type != Type::String && spec->type != Type::Choice))
            Fail(where, "the template names {" + name + "}, which is no int, text or choice parameter of the kind");
    }
    if (auto tables = j.find("tables"); tables != j.end()) {
        if (!tables->is_object()) Fail(where, "\"tables\" is not an object");
        for (const auto& [name, rowClass] : tables->items()) {
            if (!rowClass.is_string()) Fail(where + " table " + name, "its row class is not text");
            kind.tables.emplace(name, rowClass.get<std::string>());
        }
    }
    if (auto title = j.find("title"); title != j.end()) {
        if (!title->is_object()) Fail(where, "\"title\" is not an object");
        CheckKeys(*title, {"values", "cases", "default"}, where + " title");
        if (auto values = title->find("values"); values != title->end())
            for (const Json& v : *values) kind.titleValues.push_back(v.get<std::string>());
        if (auto cases = title->find("cases"); cases != title->end())
            for (const Json& v : *cases) kind.titleVariants.push_back(v.get<std::string>());
        // Comes after values and cases, because ReadTitles checks the default title against both.
        if (auto given = title->find("default"); given != title->end()) kind.titles = ReadTitles(*given, kind, where + " default title");
    }
    return kind;
}

}  // namespace

// Returns null for an unknown name. The pointer leads into params and holds only while that vector
// is unchanged.
const WorkParamSpec* WorkKind::FindParam(std::string_view name) const {
    auto it = std::find_if(params.begin(), params.end(), [&](const WorkParamSpec& p) { return p.name == name; });
    return it == params.end() ? nullptr : &*it;
}

// Wraps the yes or no answer as a fault text, where an empty text means the table is good. An
// empty tableExists leaves fault empty too, and then no table is looked up.
WorkRows WorkRows::Parse(const std::vector<File>& files, const TableExists& tableExists, std::vector<std::string>* leftOut, Set set) {
    TableFault fault;
    if (tableExists) fault = [&tableExists](const std::string& path) { return tableExists(path) ? std::string() : std::string("does not exist"); };
    return Parse(files, fault, leftOut, set);
}

// Goes over the files three times: documents, kinds, rows. read[i] turns false when a pass fails
// for a file, and the later passes then skip it. Each pass collects into local lists and moves
// them into out only after the whole file has held up, so a file that fails halfway adds nothing
// from that pass.
WorkRows WorkRows::Parse(const std::vector<File>& files, const TableFault& tableFault, std::vector<std::string>* leftOut, Set set) {
    WorkRows out;
    // Without leftOut the first fault throws; with it, a file that does not hold up is left out whole (its
    // kinds, its rows) and its fault kept, and the other files are read.
    auto readOrLeaveOut = [&](const std::string& file, const std::function<void()>& read) {
        if (!leftOut) {
            read();
            return true;
        }
        // Only MasterDataException means bad content. Any other exception leaves Parse even when
        // leftOut is given.
        try {
            read();
            return true;
        } catch (const MasterDataException& e) {
            out.NoteLeftOut(file, e.what());
            leftOut->push_back(e.what());
            return false;
        }
    };
    // A row that names a missing or damaged table throws, or with leftOut is left out alone; each table
    // is looked up once.
    std::map<std::string, std::string, std::less<>> tableFaults;
    const auto faultOf = [&](const std::string& path) -> const std::string& {
        // emplace adds nothing when the path is already there, so fifty rows naming one table cost
        // one lookup. The reference stays valid as the map grows.
        auto [it, added] = tableFaults.emplace(path, std::string());
        if (added) it->second = tableFault(path);
        return it->second;
    };
    std::vector<Json> documents(files.size());
    std::vector<bool> read(files.size(), false);
    for (size_t i = 0; i < files.size(); ++i) {
        read[i] = readOrLeaveOut(files[i].name, [&] {
            Json doc;
            try {
                // Parse errors are thrown here, unlike in RootComponentsOfFile, so that the
                // message can say where the text breaks. Comments in the file are allowed.
                doc = Json::parse(files[i].text, nullptr, true, /*ignore_comments=*/true);
            } catch (const Json::exception& e) {
                Fail(files[i].name, std::string("not JSON: ") + e.what());
            }
            if (!doc.is_object()) Fail(files[i].name, "not an object");
            CheckKeys(doc, {"kinds", "rows"}, files[i].name);
            documents[i] = std::move(doc);
        });
    }
    // Every kind first, so a row may use a kind of another file.
    for (size_t i = 0; i < files.size(); ++i) {
        // A file that failed has a null document here, and find on a null value gives end(), so
        // looking before testing read[i] does no harm.
        auto kinds = documents[i].find("kinds");
        if (!read[i] || kinds == documents[i].end()) continue;
        std::vector<WorkKind> own;
        std::map<std::string, LevelKind, std::less<>> ownLevels;
        read[i] = readOrLeaveOut(files[i].name, [&] {
            if (!kinds->is_array()) Fail(files[i].name, "\"kinds\" is not a list");
            for (const Json& k : *kinds) {
                LevelKind level;
                WorkKind kind = ReadKind(k, files[i].name, set, level);
                if (set == Set::Levels) ownLevels[kind.name] = std::move(level);
                const auto sameName = [&](const WorkKind& other) { return other.name == kind.name; };
                // FindKind covers the files already taken and own covers this one, whose kinds are
                // not in out yet.
                if (out.FindKind(kind.name) || std::any_of(own.begin(), own.end(), sameName)) Fail(files[i].name, "kind " + kind.name + " is declared twice");
                own.push_back(std::move(kind));
            }
        });
        if (!read[i]) continue;
        std::move(own.begin(), own.end(), std::back_inserter(out.m_kinds));
        // The names were found to be unique above, so no entry is left behind by the merge.
        out.m_levelKinds.merge(ownLevels);
    }
    std::set<std::string, std::less<>> ids;
    for (size_t i = 0; i < files.size(); ++i) {
        auto rows = documents[i].find("rows");
        if (!read[i] || rows == documents[i].end()) continue;
        std::vector<WorkRow> own;
        std::set<std::string, std::less<>> ownIds;
        std::vector<std::string> ownTables;
        std::map<std::string, LevelRow, std::less<>> ownLevels;
        std::vector<std::pair<std::string, std::string>> ownMissing;  // the fault, the table's path
        read[i] = readOrLeaveOut(files[i].name, [&] {
            if (!rows->is_array()) Fail(files[i].name, "\"rows\" is not a list");
            for (const Json& r : *rows) {
                if (!r.is_object()) Fail(files[i].name, "a row is not an object");
                std::string id = Text(r, "id", files[i].name + " row");
                const std::string where = files[i].name + " row " + id;
                if (set == Set::Levels) CheckKeys(r, {"id", "name", "cell", "questions", "kind", "params", "tables", "title", "comment"}, where);
                else CheckKeys(r, {"id", "name", "kind", "params", "tables", "title", "comment"}, where);
                // ids holds the rows of earlier files and ownIds those of this one. The insert
                // both tests and records the id, so a row left out later for its table still
                // occupies it.
                if (ids.contains(id) || !ownIds.insert(id).second) Fail(where, "the id is used twice");
                // A level is found by its catalogue's names, so a level row gives them.
                std::string name = r.contains("name") || set == Set::Levels ? Text(r, "name", where) : std::string();
                const std::string kindName = Text(r, "kind", where);
                // The row keeps this pointer. The pass over the kinds is finished, so m_kinds no
                // longer grows and the address holds.
                const WorkKind* kind = out.FindKind(kindName);
                if (!kind) Fail(where, "unknown kind " + kindName);

                // Starts from the kind's defaults, and the row's values then replace them by name:
                // with a default of 5, a row that gives 8 ends with 8 and a row that gives nothing
                // with 5.
                std::map<std::string, WorkParamValue, std::less<>> params(kind->defaults.begin(), kind->defaults.end());
                if (auto given = r.find("params"); given != r.end()) {
                    if (!given->is_object()) Fail(where, "\"params\" is not an object");
                    for (const auto& [key, value] : given->items()) {
                        const WorkParamSpec* spec = kind->FindParam(key);
                        if (!spec) Fail(where, "kind " + kind->name + " has no parameter \"" + key + "\"");
                        params[key] = ReadValue(value, *spec, where);
                    }
                }
                // The defaults are already in, so what is absent here is a parameter with neither
                // a default nor a value. WorkRow::Get relies on this check.
                for (const WorkParamSpec& spec : kind->params)
                    if (!params.contains(spec.name)) Fail(where, "no \"" + spec.name + "\"");

                std::map<std::string, std::string, std::less<>> tables;
                std::optional<std::pair<std::string, std::string>> missing;
                if (auto given = r.find("tables"); given != r.end()) {
                    if (!given->is_object()) Fail(where, "\"tables\" is not an object");
                    for (const auto& [key, value] : given->items()) {
                        if (!kind->tables.contains(key)) Fail(where, "kind " + kind->name + " has no table \"" + key + "\"");
                        if (!value.is_string()) Fail(where + " table " + key, "not a resource path");
                        const std::string path = value.get<std::string>();
                        // Noted even when the table is faulty, because FaultyTables later looks up
                        // this same list under another root.
                        ownTables.push_back(path);
                        if (tableFault) {
                            const std::string& fault = faultOf(path);
                            // Without leftOut the first faulty table ends the parse. With it the
                            // first fault is kept and checking goes on, because a mistake in the
                            // rest of the row must still leave out the whole file, not just the
                            // row.
                            if (!fault.empty() && !leftOut) throw MasterDataException(TableFaultText(where, key, path, fault));
                            if (!fault.empty() && !missing) missing.emplace(TableFaultText(where, key, path, fault), path);
                        }
                        tables.emplace(key, path);
                    }
                }
                for (const auto& [key, rowClass] : kind->tables)
                    if (!tables.contains(key)) Fail(where, "no table \"" + key + "\" (" + rowClass + ")");

                // A title in the row replaces the kind's titles as a whole. Cases are not mixed: a
                // row that gives its own title must give every case.
                std::map<std::string, WorkRowTitle, std::less<>> titles = kind->titles;
                if (auto given = r.find("title"); given != r.end()) titles = ReadTitles(*given, *kind, where + " title");
                else if ((!kind->titleValues.empty() || !kind->titleVariants.empty()) && titles.empty())
                    Fail(where, "no \"title\": kind " + kind->name + " shows the row's title");
                const int questions =
                    set == Set::Levels ? MasterJson::ReadValue<int>(Field(r, "questions", Json::value_t::number_integer, where), where + " \"questions\"") : 0;
                // Outside the Levels set questions stays 0, so the test applies to level rows
                // alone.
                if (set == Set::Levels && questions < 1) Fail(where, "\"questions\" is " + std::to_string(questions) + ", fewer than one");
                const std::string cell = set == Set::Levels ? Text(r, "cell", where) : std::string();
                // The row holds up but cannot play: it goes alone, the file's other rows stay.
                if (missing) {
                    ownMissing.push_back(std::move(*missing));
                    continue;
                }
                own.emplace_back(std::move(id), std::move(name), kind, std::move(params), std::move(tables), std::move(titles), files[i].name);
                // id was moved into the row just above, so the key is read back from the row.
                if (set == Set::Levels) ownLevels[own.back().Id()] = LevelRow{cell, questions};
            }
        });
        if (!read[i]) continue;
        // ownMissing has entries only when leftOut was given, since otherwise the fault has
        // already thrown, so leftOut needs no test here. The table's path is noted, not the row
        // file's.
        for (auto& [fault, path] : ownMissing) {
            out.NoteLeftOut(path, fault);
            leftOut->push_back(std::move(fault));
        }
        // Stored as path, space, fault, the same form FaultyTables returns, because Shipped
        // compares the two sets for equality.
        for (const std::string& path : ownTables)
            if (auto found = tableFaults.find(path); found != tableFaults.end() && !found->second.empty()) out.m_faultyTables.insert(path + " " + found->second);
        ids.merge(ownIds);
        out.m_levelRows.merge(ownLevels);
        std::move(ownTables.begin(), ownTables.end(), std::back_inserter(out.m_tablePaths));
        for (WorkRow& row : own) {
            out.m_rows.push_back(std::move(row));
            // The index keeps the row's address, so m_rows must be a container that does not move
            // its elements as it grows. The row is moved in first and its id read from there.
            out.m_index.emplace(out.m_rows.back().Id(), &out.m_rows.back());
        }
    }
    return out;
}

// Returns null for an unknown name, and for every name in a set of works, where no level data is
// stored.
const WorkRows::LevelKind* WorkRows::FindLevelKind(std::string_view kind) const {
    auto it = m_levelKinds.find(kind);
    return it == m_levelKinds.end() ? nullptr : &it->second;
}

const WorkRows::LevelRow* WorkRows::FindLevelRow(std::string_view id) const {
    auto it = m_levelRows.find(id);
    return it == m_levelRows.end() ? nullptr : &it->second;
}

// Uses the index, while FindKind below walks the list of kinds. Both return null when nothing
// matches, and their pointers last as long as this set.
const WorkRow* WorkRows::Find(std::string_view patternId) const {
    auto it = m_index.find(patternId);
    return it == m_index.end() ? nullptr : it->second;
}

const WorkKind* WorkRows::FindKind(std::string_view name) const {
    auto it = std::find_if(m_kinds.begin(), m_kinds.end(), [&](const WorkKind& k) { return k.name == name; });
    return it == m_kinds.end() ? nullptr : &*it;
}

// A file is listed once but each fault is kept: two rows left out for the same table give one file
// entry and two faults.
void WorkRows::NoteLeftOut(const std::string& file, std::string fault) {
    if (std::find(m_leftOutFiles.begin(), m_leftOutFiles.end(), file) == m_leftOutFiles.end()) m_leftOutFiles.push_back(file);
    m_leftOut.push_back(std::move(fault));
}

// Looks up again the tables named by this set's files, as they are under the resource root now in
// use, and leaves the set itself unchanged.
std::set<std::string, std::less<>> WorkRows::FaultyTables(const TableFault& tableFault) const {
    // Many rows name one table (a family's pattern table): each is looked up once. Each is held with
    // why, so a root whose table is damaged does not share the set of one where it is gone.
    std::set<std::string, std::less<>> looked, faulty;
    for (const std::string& path : m_tablePaths) {
        if (!looked.insert(path).second) continue;
        if (std::string fault = tableFault(path); !fault.empty()) faulty.insert(path + " " + fault);
    }
    return faulty;
}

std::string WorkRows::ShippedTableFault(const std::string& resourcePath) {
    // An absent or unreadable table is answered before the cache below, so it is looked up afresh
    // on each call.
    if (!Platform::Resources::Exists<Platform::TextAsset>(resourcePath)) return "does not exist";
    std::shared_ptr<Platform::TextAsset> asset = Platform::Resources::Load<Platform::TextAsset>(resourcePath);
    if (!asset) return "cannot be read";
    // The text is decoded into a string of its own before the asset is unloaded.
    const std::string text = Platform::DecodeTextWithBom(asset->bytes());
    Platform::Resources::Unload(asset.get());
    // The same text reads the same: a copy of the shipped folder (each test's root) is not read again.
    static std::map<std::pair<std::string, size_t>, std::string> known;
    // The path is part of the key because the fault text names it, and the hash of the text makes
    // a changed table be read again.
    const std::pair<std::string, size_t> key(resourcePath, std::hash<std::string>()(text));
    if (auto it = known.find(key); it != known.end()) return it->second;
    const size_t slash = resourcePath.rfind('/');
    // Tables are listed by their last path part: "Work/Tables/Clock" is looked up as "Clock".
    const std::string tableName = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    std::string fault;
    try {
        // A table the schemas list is read by its own rows, as its loader reads it; any other by its form.
        if (auto it = MasterTableList::Parsers().find(tableName); it != MasterTableList::Parsers().end()) it->second(text, tableName);
        else if (auto own = MasterContentTables::Parsers().find(tableName); own != MasterContentTables::Parsers().end()) own->second(text, tableName);
        else CheckRowsHoldTogether(text, tableName);
    } catch (const std::exception& e) {
        fault = std::string("does not read: ") + resourcePath + ".json: " + e.what();
    }
    // A good table is kept too, as an empty fault, so it is not parsed a second time.
    return known.emplace(key, std::move(fault)).first->second;
}

// The first call for a root and set reads the files; later calls return the held set, so files
// changed under the same root afterwards are not seen. A new root reads its files, tries to share
// an earlier set with equal files and table faults, and parses only when none fits.
const WorkRows& WorkRows::Shipped(Set set) {
    // One set per resource root, never freed: a host or a test keeps pointers into the rows of the
    // root it read them under while another root is in use.
    static std::map<std::pair<std::string, Set>, const WorkRows*> held;
    // Every set read, with the files it was read from: a root whose files say the same (each test's
    // copy of the shipped folder) and lacks the same tables shares the set.
    struct Read {
        Set set;
        std::vector<File> files;
        std::unique_ptr<WorkRows> rows;
    };
    static std::vector<Read> reads;
    const std::pair<std::string, Set> root(Platform::Resources::Root(), set);
    if (auto it = held.find(root); it != held.end()) return *it->second;
    std::vector<File> files;
    std::vector<std::string> unreadable;
    for (const std::string& path : Platform::Resources::FindAll(FolderOf(set), typeid(Platform::TextAsset))) {
        std::shared_ptr<Platform::TextAsset> asset = Platform::Resources::Load<Platform::TextAsset>(path);
        if (!asset) {
            unreadable.push_back(path + ".json");
            continue;
        }
        files.push_back({path + ".json", asset->text()});
        Platform::Resources::Unload(asset.get());
    }
    const TableFault fault = &WorkRows::ShippedTableFault;
    const auto sameFiles = [&](const Read& read) { return read.set == set && read.files == files; };
    // Unreadable files are not in files, so the comparison would not notice them; such a root gets
    // a set of its own.
    if (unreadable.empty()) {
        if (auto first = std::find_if(reads.begin(), reads.end(), sameFiles); first != reads.end()) {
            // Equal files name the same tables, so the first match can supply the list for all of
            // them. Several sets may have equal files and differ only in which tables were faulty,
            // hence the loop over them.
            const auto faulty = first->rows->FaultyTables(fault);
            for (const Read& read : reads)
                if (sameFiles(read) && read.rows->m_faultyTables == faulty) return *held.emplace(root, read.rows.get()).first->second;
        }
    }
    std::vector<std::string> faults;
    // Passing faults lets Parse drop what does not hold up instead of throwing at the first fault.
    auto rows = std::make_unique<WorkRows>(Parse(files, fault, &faults, set));
    for (const std::string& file : unreadable) {
        rows->NoteLeftOut(file, file + ": cannot be read");
        faults.push_back(file + ": cannot be read");
    }
    // What does not hold up takes only its own works out (the menus leave out a work whose row is not
    // there). A warning: the error manager turns an error into a dialog that sends the child to the title,
    // and the work the child chose is whole. The parent is told at start (LeftOut).
    for (const std::string& fault : faults)
        Platform::Log::Warning((set == Set::Works ? "Work rows: " : "Level rows: ") + fault + "; left out, the others play.");
    // Taken before rows is moved away. reads may move its entries as it grows, but the WorkRows
    // object behind the unique_ptr stays where it is, so the pointers in held remain good.
    const WorkRows* read = rows.get();
    reads.push_back({set, std::move(files), std::move(rows)});
    return *held.emplace(root, read).first->second;
}

}  // namespace MyProject
