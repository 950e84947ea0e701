/*
 * Looks up a mission row by work and mission, and turns a task number into the marker id stored in
 * that row. Both lookups throw instead of returning a substitute, and Describe gives their
 * messages the same wording.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::ConnectTheDots {

namespace {

std::string Describe(const WorkId& workId, const MissionNumber& missionNumber) {
    return "work " + workId.Value() + " mission " + std::to_string(missionNumber.Value());
}

}  // namespace

int ConnectTheDotsMissionMaster::MarkerId(int taskNumber) const {
    // The range is tested on the signed number, before the cast to size_t below would turn a zero
    // or negative task into a huge index. With five pictures, task 5 reads element 4 and task 6
    // throws.
    if (taskNumber < 1 || taskNumber > static_cast<int>(connectTheDotsIdArray.size()))
        throw Platform::ArgumentOutOfRangeException("dot-to-dot " + Describe(workId, missionNumber) + " has no picture for task " + std::to_string(taskNumber));
    return connectTheDotsIdArray[static_cast<size_t>(taskNumber - 1)];
}

const ConnectTheDotsMissionMaster& ConnectTheDotsMissionMaster::Find(std::span<const ConnectTheDotsMissionMaster> rows,
                                                                     const WorkId& workId,
                                                                     const MissionNumber& missionNumber) {
    for (const ConnectTheDotsMissionMaster& row : rows)
        if (row.workId == workId && row.missionNumber == missionNumber) return row;
    throw Platform::KeyNotFoundException("dot-to-dot: no mission row for " + Describe(workId, missionNumber));
}

}  // namespace MyProject::ConnectTheDots
