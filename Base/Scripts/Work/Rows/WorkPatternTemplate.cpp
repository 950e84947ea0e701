/*
 * Turns a pattern id into the template path to load, with the row when a work row has that id.
 * PathOf builds the path from the kind's template and the row's parameters.
 */
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

std::optional<WorkPatternTemplate> WorkPatternTemplate::Find(std::string_view patternId) {
    // Rows are asked first, so an id known to both the rows and the pattern table plays its row.
    if (const WorkRow* row = WorkRows::FindShipped(patternId)) return WorkPatternTemplate{PathOf(*row), row};
    if (const WorkPatternMaster* pattern = WorkPatternMasterTable::FindByWorkPatternIdCanBeNull(std::string(patternId)))
        return WorkPatternTemplate{pattern->TemplatePath(), nullptr};
    return std::nullopt;
}

std::string WorkPatternTemplate::PathOf(const WorkRow& row) {
    const WorkKind& kind = row.Kind();
    const std::string& given = kind.templatePath;
    std::string path;
    for (size_t at = 0; at < given.size();) {
        const size_t open = given.find('{', at);
        if (open == std::string::npos) {
            path += given.substr(at);
            break;
        }
        const size_t close = given.find('}', open);
        if (close == std::string::npos) throw Platform::InvalidOperationException("kind " + kind.name + ": an unclosed { in its template");
        path += given.substr(at, open - at);
        const std::string name = given.substr(open + 1, close - open - 1);
        const WorkParamSpec* spec = kind.FindParam(name);
        // "Work/Clock{size}" with an Int size of 3 becomes "Work/Clock3". An Int needs its own
        // branch because String throws for it, as it does for a name the kind does not declare.
        path += spec && spec->type == WorkParamSpec::Type::Int ? std::to_string(row.Int(name)) : row.String(name);
        at = close + 1;
    }
    return path;
}

}  // namespace MyProject
