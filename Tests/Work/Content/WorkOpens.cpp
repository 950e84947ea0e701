/*
 * Gathers the works that the enabled menu rows reach, directly or through a folder, and finds the
 * first thing that keeps one work from opening. The two functions share no state: a caller takes
 * ids from the first and hands them one by one to the second. The second reads the mission rows,
 * then the pattern of each row, then the task template of each pattern, and stops at the first
 * gap.
 */
#include "Tests/Work/Content/WorkOpens.h"
#include <optional>
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject::WorkOpens {

std::map<std::string, std::string> EnabledMenuWorks() {
    std::map<std::string, std::string> works;
    for (const WorkOrderMaster* row : WorkOrderMasterTable::EnabledAll()) {
        if (!row->IsFolder()) {
            // emplace keeps the first entry, so a work listed twice is described by the row that
            // comes first.
            works.emplace(row->WorkId().Value(), "its own card");
            continue;
        }
        const WorkFolderMaster* folder = WorkFolderMasterTable::FindByWorkFolderIdCanBeNull(row->WorkFolderId());
        // An unknown folder fails the calling test, but the walk goes on to the other rows.
        EXPECT_NE(folder, nullptr) << "the menu names the folder " << row->WorkFolderId();
        if (folder)
            for (const std::string& id : folder->WorkIds()) works.emplace(id, "the folder " + row->WorkFolderId());
    }
    return works;
}

std::string WhyItDoesNotOpen(const std::string& workId) {
    // Missions often share a pattern; the set has each one looked up and loaded once.
    std::set<std::string> patterns;
    for (int mission = 1; mission <= 10; ++mission) {
        try {
            const WorkMissionMasters& rows = WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(WorkId(workId), MissionNumber(mission));
            if (rows.Count() == 0) return "mission " + std::to_string(mission) + " has no task";
            for (const WorkMissionMaster* row : rows) patterns.insert(row->PatternId());
        } catch (const Platform::KeyNotFoundException&) {
            // A lookup without rows throws, so a work with missions 1 and 2 alone ends here or
            // above with a message naming mission 3.
            return "no rows for mission " + std::to_string(mission);
        }
    }
    for (const std::string& id : patterns) {
        const std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(id);
        if (!pattern) return "no pattern row " + id;
        if (!Platform::Resources::Load<Platform::TemplateAsset>(pattern->templatePath)) return "no task template " + pattern->templatePath;
    }
    return "";
}

}  // namespace MyProject::WorkOpens
