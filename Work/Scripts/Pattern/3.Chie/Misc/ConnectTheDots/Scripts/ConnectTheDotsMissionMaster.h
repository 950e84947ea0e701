#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {

// One work's mission: the picture of each task and how its dots are labelled.
struct ConnectTheDotsMissionMaster {
    WorkId workId;
    MissionNumber missionNumber;
    std::vector<int> connectTheDotsIdArray;  // task n uses element n - 1
    MarkerSerialNumberType markerSerialNumberType = MarkerSerialNumberType::NONE;
    int startNumberOffset = 0;
    std::string voiceFileName;

    // The marker id of the task; Platform::ArgumentOutOfRangeException naming work, mission and task when the row has none.
    int MarkerId(int taskNumber) const;

    // The row of the work and mission. A missing row is a content fault, not a reason to play another
    // mission's pictures: Platform::KeyNotFoundException naming both.
    static const ConnectTheDotsMissionMaster& Find(std::span<const ConnectTheDotsMissionMaster> rows, const WorkId& workId,
                                                   const MissionNumber& missionNumber);
};

}  // namespace MyProject::ConnectTheDots
