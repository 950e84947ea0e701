#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject {

// The kinds and the work rows, read from every "Work/Rows/<file>" text resource on first use and kept
// for the process, one set per resource root (roots whose files say the same share one). The test levels
// are a second set of the same form, "ComprehensionTest/Rows/<file>", read with the same checks. Each file holds {"kinds": [...], "rows":
// [...]}; a kind is declared once over all files. A file that does not hold up (an unknown kind, a
// missing or out-of-range parameter, an unknown table or a table with no file, an unknown title value,
// a duplicate id) throws MasterDataException naming the file and the row; the shipped set leaves such a
// file out instead, logging the error, but for a table with no file.
class WorkRows {
public:
    struct File {
        std::string name;  // for messages
        std::string text;
        bool operator==(const File&) const = default;
    };
    // Whether a table resource is there; the shipped check asks the resources.
    using TableExists = std::function<bool(const std::string& resourcePath)>;
    // Which set a file belongs to. A level kind names, beside its class and template, "cellClass" and
    // "cellTemplate" (and "dialogClass" when its cell opens one); a level row its "name" (the catalogue's
    // controller name), its "cell" name and its "questions", none of which a work's file may hold.
    enum class Set { Works, Levels };
    static const char* FolderOf(Set set) { return set == Set::Works ? "Work/Rows" : "ComprehensionTest/Rows"; }

    // With leftOut, a file that does not hold up is left out whole and its fault added there instead of
    // thrown; a missing table still throws (the shipped rows are read so: one damaged file takes only its own works out).
    static WorkRows Parse(const std::vector<File>& files, const TableExists& tableExists, std::vector<std::string>* leftOut = nullptr,
                          Set set = Set::Works);

    // What a test level's kind and row hold beside a work's (the Levels set only).
    struct LevelKind {
        std::string cellClass;         // the result cell at its cell template's root
        std::string cellTemplatePath;
        std::string dialogClass;       // the dialog a cell opens; empty when it opens none
    };
    struct LevelRow {
        std::string cellName;  // as the catalogue names the level's cell
        int questionCount = 0;
    };
    const LevelKind* FindLevelKind(std::string_view kind) const;
    const LevelRow* FindLevelRow(std::string_view id) const;

    const WorkRow* Find(std::string_view patternId) const;
    const WorkKind* FindKind(std::string_view name) const;
    const std::deque<WorkRow>& Rows() const { return m_rows; }
    const std::deque<WorkKind>& Kinds() const { return m_kinds; }

    // The shipped rows of the works, or of the test levels.
    static const WorkRows& Shipped(Set set = Set::Works);
    // The shipped row for a pattern id, or nullptr when the pattern is still a template of its own.
    static const WorkRow* FindShipped(std::string_view patternId) { return Shipped().Find(patternId); }

private:
    // A table a row names, in the order Parse looked for it: the same files under another root hold
    // only if every one is there too.
    struct TableCheck {
        std::string where;
        std::string key;
        std::string path;
    };
    // Throws as Parse would at the first table the root does not have.
    void CheckTables(const TableExists& tableExists) const;

    std::vector<TableCheck> m_tableChecks;
    // Rows point at their kind: the kinds never move once read.
    std::deque<WorkKind> m_kinds;
    std::deque<WorkRow> m_rows;
    std::map<std::string, const WorkRow*, std::less<>> m_index;
    std::map<std::string, LevelKind, std::less<>> m_levelKinds;
    std::map<std::string, LevelRow, std::less<>> m_levelRows;
};

}  // namespace MyProject
