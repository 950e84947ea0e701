#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace MyProject {

// One finished play of a selection-work mission, as read back.
class ISelectionWorkPlayLog {
public:
    virtual ~ISelectionWorkPlayLog() = default;
    virtual const std::string& WorkId() const = 0;
    virtual int32_t MissionNumber() const = 0;
    // Client time of the play, UTC.
    virtual std::chrono::system_clock::time_point Date() const = 0;
    virtual int32_t SealId() const = 0;
};

}  // namespace MyProject
