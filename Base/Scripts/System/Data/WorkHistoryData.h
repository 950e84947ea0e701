#pragma once
#include <chrono>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class ISelectionWorkPlayLog;
class SealMaster;
class WorkMaster;

// One selection-work play of a child, as the parent area's history shows it.
class WorkHistoryData final {
public:
    explicit WorkHistoryData(const ISelectionWorkPlayLog& workPlayLog);
    WorkHistoryData(MyProject::WorkId workId, MyProject::MissionNumber missionNumber, int sealId, std::chrono::system_clock::time_point playDateTime);

    const MyProject::WorkId& WorkId() const { return m_workId; }
    MyProject::MissionNumber MissionNumber() const { return m_missionNumber; }
    // 0, -1 or a seal id, as written into the log.
    int SealId() const { return m_sealId; }
    std::chrono::system_clock::time_point PlayDateTime() const { return m_playDateTime; }

    // Kept once found; a missing row is looked up again at the next read.
    const MyProject::WorkMaster* WorkMaster() const;
    const MyProject::SealMaster* SealMaster() const;
    // 1 and MOJI when the work is no longer in the table.
    int WorkLevel() const;
    MyProject::WorkType WorkType() const;
    bool IsValid() const { return WorkMaster() != nullptr; }

private:
    MyProject::WorkId m_workId;
    MyProject::MissionNumber m_missionNumber;
    int m_sealId;
    std::chrono::system_clock::time_point m_playDateTime;
    mutable const MyProject::WorkMaster* m_workMasterCache = nullptr;
    mutable const MyProject::SealMaster* m_sealMasterCache = nullptr;
};

}  // namespace MyProject
