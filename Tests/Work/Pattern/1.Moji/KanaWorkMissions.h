#pragma once
// The missions of a kana work: ten of five tasks, each task id with a row in the work's task table.
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"

namespace MyProject::KanaWorkMissions {

template <class Row>
void ExpectTenMissionsOfFiveWithRows(const std::string& workId, const std::vector<Row>& rows) {
    std::map<int, int> tasksPerMission;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        if (mission.WorkId() != workId) continue;
        ++tasksPerMission[mission.MissionNumber()];
        EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, mission.TaskId()), nullptr) << workId << " task id " << mission.TaskId();
    }
    ASSERT_EQ(tasksPerMission.size(), 10u) << workId;
    for (const auto& [mission, count] : tasksPerMission) EXPECT_EQ(count, 5) << workId << " mission " << mission;
}

}  // namespace MyProject::KanaWorkMissions
