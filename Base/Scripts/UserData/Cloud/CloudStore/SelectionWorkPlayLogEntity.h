#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// One finished play of a selection-work mission; one-letter stored fields.
class SelectionWorkPlayLogEntity final : public ISelectionWorkPlayLog {
public:
    // For reading: every field empty.
    SelectionWorkPlayLogEntity() = default;
    // A new log: server time to come in "c", the device time now in "e".
    SelectionWorkPlayLogEntity(std::string workId, int32_t missionNumber);

    static SelectionWorkPlayLogEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;

    const std::string& WorkId() const override { return a; }
    int32_t MissionNumber() const override { return b; }
    int32_t SealId() const override { return d; }
    std::chrono::system_clock::time_point Date() const override { return e.ToTimePoint(); }

    std::string a;
    int32_t b = 0;
    TimeValue c;
    int32_t d = 0;
    Platform::Cloud::Timestamp e;
};

}  // namespace MyProject
