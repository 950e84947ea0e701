#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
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
// a duplicate id) throws MasterDataException naming the file and the row. The shipped set leaves such a
// file out instead, and a row naming a table that is not there or does not read alone, with a warning
// each and kept in LeftOut().
class WorkRows {
public:
    struct File {
        std::string name;  // for messages
        std::string text;
        bool operator==(const File&) const = default;
    };
    // Whether a table resource is there.
    using TableExists = std::function<bool(const std::string& resourcePath)>;
    // Why a table resource cannot be used ("does not exist", "does not read: ..."); empty when it can.
    // The shipped check reads each table as its loader would (ShippedTableFault).
    using TableFault = std::function<std::string(const std::string& resourcePath)>;
    // Which set a file belongs to. A level kind names, beside its class and template, "cellClass" and
    // "cellTemplate" (and "dialogClass" when its cell opens one); a level row its "name" (the catalogue's
    // controller name), its "cell" name and its "questions", none of which a work's file may hold.
    enum class Set { Works, Levels };
    static const char* FolderOf(Set set) { return set == Set::Works ? "Work/Rows" : "ComprehensionTest/Rows"; }

    // With leftOut, a file that does not hold up is left out whole and a row that names a table that is
    // missing or damaged alone, each fault added there instead of thrown (the shipped rows are read so:
    // one damaged file or one missing or damaged table takes only the works that need it out).
    static WorkRows Parse(const std::vector<File>& files, const TableFault& tableFault, std::vector<std::string>* leftOut = nullptr,
                          Set set = Set::Works);
    static WorkRows Parse(const std::vector<File>& files, const TableExists& tableExists, std::vector<std::string>* leftOut = nullptr,
                          Set set = Set::Works);
    // Why the table at a resource path under the current root cannot be used, as its loader would refuse
    // it; empty when it reads. Each file is read once while its text stays the same.
    static std::string ShippedTableFault(const std::string& resourcePath);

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
    // What the read left out: each fault, and the files (rows files, tables) they name, in order.
    const std::vector<std::string>& LeftOut() const { return m_leftOut; }
    const std::vector<std::string>& LeftOutFiles() const { return m_leftOutFiles; }
    // The shipped row for a pattern id, or nullptr when the pattern is still a template of its own.
    static const WorkRow* FindShipped(std::string_view patternId) { return Shipped().Find(patternId); }

private:
    // The tables the rows name that the root does not have or that do not read.
    std::set<std::string, std::less<>> FaultyTables(const TableFault& tableFault) const;
    void NoteLeftOut(const std::string& file, std::string fault);

    // Every table the rows of the files read name: the same files under another root share the set
    // when the same tables are missing or damaged.
    std::vector<std::string> m_tablePaths;
    std::set<std::string, std::less<>> m_faultyTables;
    std::vector<std::string> m_leftOut;
    std::vector<std::string> m_leftOutFiles;
    // Rows point at their kind: the kinds never move once read.
    std::deque<WorkKind> m_kinds;
    std::deque<WorkRow> m_rows;
    std::map<std::string, const WorkRow*, std::less<>> m_index;
    std::map<std::string, LevelKind, std::less<>> m_levelKinds;
    std::map<std::string, LevelRow, std::less<>> m_levelRows;
};

}  // namespace MyProject
