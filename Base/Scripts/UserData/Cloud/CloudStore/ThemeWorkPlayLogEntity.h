#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkPlayLog.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// One finished play of a theme stage; one-letter stored fields.
class ThemeWorkPlayLogEntity final : public IThemeWorkPlayLog {
public:
    ThemeWorkPlayLogEntity() = default;
    // A new log: server time to come in "e", the device time now in "g".
    ThemeWorkPlayLogEntity(std::string themeWorkId, int32_t stageNumber, std::string workId, int32_t missionNumber);

    static ThemeWorkPlayLogEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;

    const std::string& ThemeWorkId() const override { return a; }
    int32_t StageNumber() const override { return b; }
    const std::string& WorkId() const override { return c; }
    int32_t MissionNumber() const override { return d; }
    int32_t SealId() const { return f; }
    std::chrono::system_clock::time_point Date() const override { return g.ToTimePoint(); }

    std::string a;
    int32_t b = 0;
    std::string c;
    int32_t d = 0;
    TimeValue e;
    int32_t f = 0;
    Platform::Cloud::Timestamp g;
};

}  // namespace MyProject
