/*
 * Copies a record's seal ids and completion flags, and leaves the table lookups to Initialize(),
 * which the getters for derived values call first. One flag covers the work row, the seal rows and
 * the completion result, so they are all worked out together at the first read and not refreshed
 * afterwards.
 */
#include "Base/Scripts/System/Data/WorkRecordData.h"

#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"

namespace MyProject {

WorkRecordData::WorkRecordData(const ISelectionWorkRecord& workRecord)
    : m_workId(workRecord.WorkId()),
      m_sealIds(workRecord.Seals().begin(), workRecord.Seals().end()),
      m_completes(workRecord.Completes().begin(), workRecord.Completes().end()) {}

WorkRecordData::WorkRecordData(std::string workId, std::vector<int> sealIds, std::vector<bool> completes)
    : m_workId(std::move(workId)), m_sealIds(std::move(sealIds)), m_completes(std::move(completes)) {}

void WorkRecordData::Initialize() const {
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_workMaster = WorkMasterTable::FindByWorkIdCanBeNull(MyProject::WorkId(m_workId));
    m_sealMasters = {};
    for (size_t k = 0; k < m_sealMasters.size(); ++k) {
        // A slot past the end of the list is treated as -1 and stays nullptr, so ids {5, -1} cause
        // one lookup for slot 0. Ids after the tenth are ignored.
        const int id = k < m_sealIds.size() ? m_sealIds[k] : -1;
        if (id != -1) m_sealMasters[k] = SealMasterTable::FindBySealIdCanBeNull(id);
    }
    // Starts as true and is cleared by a missing or false entry: nine true flags are not enough,
    // and flags after the tenth do not count.
    m_isCompleted = true;
    for (size_t k = 0; k < 10; ++k)
        if (k >= m_completes.size() || !m_completes[k]) m_isCompleted = false;
}

const MyProject::WorkMaster* WorkRecordData::WorkMaster() const {
    Initialize();
    return m_workMaster;
}

const std::array<const SealMaster*, 10>& WorkRecordData::SealMasters() const {
    Initialize();
    return m_sealMasters;
}

bool WorkRecordData::IsCompleted() const {
    Initialize();
    return m_isCompleted;
}

}  // namespace MyProject
