#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/WorkRecordFields.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// One theme work of one child (document id = theme work id), over its forty stages; every change refreshes
// "updatedAt" itself.
class ThemeWorkRecordEntity : public WorkRecordFields<40> {
public:
    static ThemeWorkRecordEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;

    // Throws ArgumentOutOfRangeException naming "stageNumber" outside 1 to 40.
    bool IsCompleted(int stageNumber) const;
    int32_t GetSeal(int stageNumber) const { return InRange(stageNumber) ? seal[stageNumber - 1] : 0; }

    // Stamps "finishedAt" with the device time the first time stage 40 is found complete.
    void Complete(int stageNumber);
    void SetSeal(int stageNumber, int32_t sealId);
    void AddPlayLog(int stageNumber, const Platform::Cloud::DocumentRef& logReference);
    void AddPlayLog(int stageNumber, std::string logPath);
    void CompleteAllForDebug(int progress);

    // Null while the theme is not finished; a stored value that is no time stamp is kept as it came.
    Platform::Cloud::Value finishedAt;
};

}  // namespace MyProject
