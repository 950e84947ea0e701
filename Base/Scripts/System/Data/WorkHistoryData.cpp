/*
 * Holds the values of one logged play and finds the matching work and seal rows in the tables only
 * when they are asked for. Level and type both go through WorkMaster(), so they share its cached
 * row.
 */
#include "Base/Scripts/System/Data/WorkHistoryData.h"

#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"

namespace MyProject {

WorkHistoryData::WorkHistoryData(const ISelectionWorkPlayLog& workPlayLog)
    : WorkHistoryData(MyProject::WorkId(workPlayLog.WorkId()), MyProject::MissionNumber(workPlayLog.MissionNumber()), workPlayLog.SealId(),
                      workPlayLog.Date()) {}

WorkHistoryData::WorkHistoryData(MyProject::WorkId workId, MyProject::MissionNumber missionNumber, int sealId,
                                 std::chrono::system_clock::time_point playDateTime)
    : m_workId(std::move(workId)), m_missionNumber(missionNumber), m_sealId(sealId), m_playDateTime(playDateTime) {}

const MyProject::WorkMaster* WorkHistoryData::WorkMaster() const {
    // The null pointer stands for both "not looked up yet" and "not found", so no separate flag is
    // kept.
    if (!m_workMasterCache) m_workMasterCache = WorkMasterTable::FindByWorkIdCanBeNull(m_workId);
    return m_workMasterCache;
}

const MyProject::SealMaster* WorkHistoryData::SealMaster() const {
    if (!m_sealMasterCache) m_sealMasterCache = SealMasterTable::FindBySealIdCanBeNull(m_sealId);
    return m_sealMasterCache;
}

int WorkHistoryData::WorkLevel() const {
    // The fallback level 1 looks the same as a real level 1; a caller that has to tell them apart
    // must ask IsValid().
    const MyProject::WorkMaster* work = WorkMaster();
    return work ? work->WorkLevel() : 1;
}

MyProject::WorkType WorkHistoryData::WorkType() const {
    const MyProject::WorkMaster* work = WorkMaster();
    return work ? work->WorkType() : MyProject::WorkType::MOJI;
}

}  // namespace MyProject
