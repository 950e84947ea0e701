#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"

namespace MyProject {

std::optional<WorkPatternTemplate> WorkPatternTemplate::Find(std::string_view patternId) {
    if (const WorkRow* row = WorkRows::FindShipped(patternId)) return WorkPatternTemplate{row->Kind().templatePath, row};
    if (const WorkPatternMaster* pattern = WorkPatternMasterTable::FindByWorkPatternIdCanBeNull(std::string(patternId)))
        return WorkPatternTemplate{pattern->TemplatePath(), nullptr};
    return std::nullopt;
}

}  // namespace MyProject
