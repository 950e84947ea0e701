#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/WorkRecordFields.h"

namespace MyProject {

// One selection work of one child (document id = work id), over its ten missions.
class SelectionWorkRecordEntity : public WorkRecordFields<10> {
public:
    static SelectionWorkRecordEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;

    bool IsCompleted(int missionNumber) const { return InRange(missionNumber) && complete[missionNumber - 1]; }
    int32_t GetSeal(int missionNumber) const { return InRange(missionNumber) ? seal[missionNumber - 1] : 0; }

    // Numbers outside 1 to 10 change nothing.
    void Complete(int missionNumber) { SetComplete(missionNumber); }
    void SetSeal(int missionNumber, int32_t sealId) { SetSealField(missionNumber, sealId); }
    void AddPlayLog(int missionNumber, const Platform::Cloud::DocumentRef& logReference);
    void AddPlayLog(int missionNumber, std::string logPath) { AppendPlayLog(missionNumber, std::move(logPath)); }
    // Debug tools only.
    void CompleteAllForDebug(int progress);
};

}  // namespace MyProject
