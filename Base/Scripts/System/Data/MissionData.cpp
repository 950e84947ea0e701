/*
 * Answers questions about one mission from the shared work record and passes writes on to the
 * child's PlayerData. The writes hand over the same record object that the getters read, so a seal
 * marked there shows up in the next call here.
 */
#include "Base/Scripts/System/Data/MissionData.h"

#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

MissionData::MissionData(PlayerData& playerData, MyProject::WorkId workId, MyProject::MissionNumber missionNumber,
                         std::shared_ptr<ISelectionWorkRecord> selectionWorkRecord)
    : m_playerData(&playerData), m_workId(std::move(workId)), m_missionNumber(missionNumber), m_selectionWorkRecord(std::move(selectionWorkRecord)) {
    // Checked once here, so the other methods use the record without a null test.
    if (!m_selectionWorkRecord) throw Platform::ArgumentNullException("selectionWorkRecord");
}

// Slots are 0-based: mission 3 reads slot 2, so the record must have a slot for this mission's
// number.
bool MissionData::IsCompleted() const { return m_selectionWorkRecord->Completes()[static_cast<size_t>(MissionIndex())]; }

int MissionData::SealId() const { return m_selectionWorkRecord->Seals()[static_cast<size_t>(MissionIndex())]; }

bool MissionData::CanSelect() const {
    // Returns before the index is formed; for mission 1 the slot before would be -1.
    if (m_missionNumber.Value() <= 1) return true;
    const auto before = static_cast<size_t>(MissionIndex() - 1);
    // Mission 4 looks at slot 2, that of mission 3. A seal of -1 is not 0, so a clear whose seal
    // is still to be chosen already opens the next mission.
    return m_selectionWorkRecord->Completes()[before] && m_selectionWorkRecord->Seals()[before] != 0;
}

Platform::Task<AddPlayLogResult> MissionData::AddSelectionWorkPlayLog(const Platform::Component* owner, WorkResult workResult) {
    return m_playerData->AddSelectionWorkPlayLogAsync(owner, m_workId, m_missionNumber, workResult, m_selectionWorkRecord);
}

Platform::Task<AddPlayLogResult> MissionData::AddSelectionWorkPlayLogAndCount(const Platform::Component* owner, WorkResult workResult) {
    return m_playerData->AddSelectionWorkPlayLogAndCountAsync(owner, m_workId, m_missionNumber, workResult, m_selectionWorkRecord);
}

Platform::Task<bool> MissionData::UpdateSelectionWorkMissionSeal(const Platform::Component* owner, int sealId) {
    return m_playerData->UpdateSelectionWorkMissionSealAsync(owner, m_workId, m_missionNumber, sealId, m_selectionWorkRecord);
}

Platform::Task<bool> MissionData::UpdateSelectionWorkMissionSeal(const Platform::Component* owner, const SealMaster& sealMaster) {
    return UpdateSelectionWorkMissionSeal(owner, sealMaster.SealId());
}

}  // namespace MyProject
