#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace MyProject {

// One finished play of a theme stage, as read back.
class IThemeWorkPlayLog {
public:
    virtual ~IThemeWorkPlayLog() = default;
    virtual const std::string& ThemeWorkId() const = 0;
    virtual int32_t StageNumber() const = 0;
    // The work and mission played for the stage.
    virtual const std::string& WorkId() const = 0;
    virtual int32_t MissionNumber() const = 0;
    virtual std::chrono::system_clock::time_point Date() const = 0;
};

}  // namespace MyProject
