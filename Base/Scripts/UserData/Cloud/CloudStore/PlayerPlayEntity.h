#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// A child's progress: per-work entries "<id>_progress" (and "<id>_seal" once full) in two maps, and the best
// correct-answer count of each finished test level, keyed by the level's id.
class PlayerPlayEntity {
public:
    static std::string ProgressKey(std::string_view workId) { return std::string(workId) + "_progress"; }
    static std::string SealKey(std::string_view workId) { return std::string(workId) + "_seal"; }
    // The stored count of a work; 0 before its first update.
    static int32_t ReadProgress(const Platform::Cloud::Map& progress, std::string_view workId);

    static PlayerPlayEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;

    Platform::Cloud::Map selectionWorkProgress;
    Platform::Cloud::Map themeWorkProgress;
    Platform::Cloud::Map comprehensionTestCorrectAnswerCount;
    TimeValue createdAt = TimeValue::ServerTimestamp();
    TimeValue updatedAt = TimeValue::ServerTimestamp();
};

}  // namespace MyProject
