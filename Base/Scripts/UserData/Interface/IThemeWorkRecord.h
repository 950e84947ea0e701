#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace MyProject {

// One theme work of a child: per stage (index 0 = stage 1) its completion and seal, and when it was finished.
class IThemeWorkRecord {
public:
    virtual ~IThemeWorkRecord() = default;
    virtual std::span<const bool> Completes() const = 0;
    virtual std::span<const int32_t> Seals() const = 0;
    // The device time at which stage 40 was first found complete; nothing before.
    virtual std::optional<std::chrono::system_clock::time_point> FinishedAt() const = 0;
    // In memory only until the record is written; throws ArgumentOutOfRangeException outside 1 to 40.
    virtual void SetSeal(int32_t stageNumber, int32_t seal) = 0;
};

}  // namespace MyProject
