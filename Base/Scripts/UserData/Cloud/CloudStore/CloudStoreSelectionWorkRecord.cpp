/*
 * Keeps a selection work's entity and two arrays, copied from it, that back the spans given to
 * callers. Each change has to reach both, or what callers read would differ from the entity.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreSelectionWorkRecord.h"

#include <algorithm>

#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"

namespace MyProject {

// The arrays read m_entity, since the parameter has already been moved from. This works because
// m_entity is declared before them.
CloudStoreSelectionWorkRecord::CloudStoreSelectionWorkRecord(std::string workId, SelectionWorkRecordEntity entity)
    : m_workId(std::move(workId)), m_entity(std::move(entity)), m_completes(m_entity.complete), m_seals(m_entity.seal) {}

void CloudStoreSelectionWorkRecord::SetSeal(int32_t missionNumber, int32_t seal) {
    if (!SelectionWorkRecordEntity::InRange(missionNumber)) throw ArgumentOutOfRange("missionNumber", missionNumber);
    // Missions count from 1 and the array from 0, so mission 3 is stored at index 2.
    m_seals[missionNumber - 1] = seal;
    m_entity.SetSeal(missionNumber, seal);
}

int32_t CloudStoreSelectionWorkRecord::AddResult(int32_t missionNumber, WorkResult result, const std::string& logPath) {
    if (WorkResultExtensionMethods::IsComplete(result)) {
        if (!SelectionWorkRecordEntity::InRange(missionNumber)) throw ArgumentOutOfRange("missionNumber", missionNumber);
        m_completes[missionNumber - 1] = true;
        m_entity.Complete(missionNumber);
    }
    m_entity.AddPlayLog(missionNumber, logPath);
    return GetNumberOfCompletedMission();
}

int32_t CloudStoreSelectionWorkRecord::GetNumberOfCompletedMission() const {
    return static_cast<int32_t>(std::count(m_completes.begin(), m_completes.end(), true));
}

}  // namespace MyProject
