#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace MyProject {

// One parameter a kind takes: its type and what a row may give.
struct WorkParamSpec {
    enum class Type { Int, Float, Bool, String, Choice, Ints, Strings };
    std::string name;
    Type type = Type::Int;
    std::optional<double> min;         // Int, Float and every element of Ints
    std::optional<double> max;
    std::vector<std::string> choices;  // Choice
    bool required = true;              // false when the schema gives a default
};

using WorkParamValue = std::variant<int, float, bool, std::string, std::vector<int>, std::vector<std::string>>;

// A kind: the core (the component at the root of its template) that runs every row of that kind, what
// parameters and tables a row gives it, and which values its title may show.
// A title as a row writes it: "{name}" and "{name|em}" are filled by the core, and so is a voice
// written as "{name}"; every other voice is a voice file name.
struct WorkRowTitle {
    std::string text;
    std::vector<std::string> voices;
};

struct WorkKind {
    std::string name;
    std::string templatePath;
    std::string className;  // "class": the controller its template's root hands a row to; empty when the file names none
    std::string source;     // the file that declares it, for messages
    std::vector<WorkParamSpec> params;
    std::map<std::string, WorkParamValue> defaults;
    std::map<std::string, std::string, std::less<>> tables;  // table name -> row class it holds
    std::vector<std::string> titleValues;                     // the {names} the core fills in
    std::vector<std::string> titleVariants;                   // titles a row gives by case, if any
    std::map<std::string, WorkRowTitle, std::less<>> titles;  // the titles of a row that gives none

    const WorkParamSpec* FindParam(std::string_view name) const;
};

// A work as data: the pattern id a mission names, the kind that runs it, and what that kind is given.
class WorkRow {
public:
    WorkRow(std::string id, std::string name, const WorkKind* kind, std::map<std::string, WorkParamValue, std::less<>> params,
            std::map<std::string, std::string, std::less<>> tables, std::map<std::string, WorkRowTitle, std::less<>> titles, std::string source)
        : m_id(std::move(id)),
          m_name(std::move(name)),
          m_kind(kind),
          m_params(std::move(params)),
          m_tables(std::move(tables)),
          m_titles(std::move(titles)),
          m_source(std::move(source)) {}

    const std::string& Id() const { return m_id; }
    // The class name the work is known by (a search for it finds the row).
    const std::string& Name() const { return m_name; }
    const WorkKind& Kind() const { return *m_kind; }
    // The title, or the title of a case when the kind's titles go by case; throws for a case the row
    // does not give.
    const WorkRowTitle& Title(std::string_view variant = {}) const;
    bool HasTitle() const { return !m_titles.empty(); }
    // The file the row came from, for messages.
    const std::string& Source() const { return m_source; }

    // Typed reads of the kind's parameters, defaults filled in. A name the kind does not declare with
    // that type throws InvalidOperationException naming the row: the core and its schema disagree.
    int Int(std::string_view name) const;
    float Float(std::string_view name) const;
    bool Bool(std::string_view name) const;
    // A String or a Choice parameter.
    const std::string& String(std::string_view name) const;
    const std::vector<int>& Ints(std::string_view name) const;
    const std::vector<std::string>& Strings(std::string_view name) const;
    bool Is(std::string_view choiceName, std::string_view value) const { return String(choiceName) == value; }

    // The resource path of a table the kind declares; throws when the row names none for it.
    const std::string& TablePath(std::string_view name) const;
    bool HasTable(std::string_view name) const { return m_tables.find(name) != m_tables.end(); }
    const std::map<std::string, std::string, std::less<>>& Tables() const { return m_tables; }

private:
    template <class T>
    const T& Get(std::string_view name, WorkParamSpec::Type type, WorkParamSpec::Type alternative) const;

    std::string m_id;
    std::string m_name;
    const WorkKind* m_kind;
    std::map<std::string, WorkParamValue, std::less<>> m_params;
    std::map<std::string, std::string, std::less<>> m_tables;
    std::map<std::string, WorkRowTitle, std::less<>> m_titles;  // by case; "" when the kind has none
    std::string m_source;
};

}  // namespace MyProject
