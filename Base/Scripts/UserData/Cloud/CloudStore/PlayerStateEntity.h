#pragma once
#include <string>
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// The works a child played last.
class PlayerStateEntity {
public:
    PlayerStateEntity() = default;
    PlayerStateEntity(std::string latestSelectionWorkId, std::string latestThemeWorkId)
        : latestSelectionWorkId(std::move(latestSelectionWorkId)), latestThemeWorkId(std::move(latestThemeWorkId)) {}

    static PlayerStateEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;
    // The two ids only: "updatedAt" keeps the creation time.
    Platform::Cloud::Map MakeUpdateDictionary() const;

    std::string latestSelectionWorkId;
    std::string latestThemeWorkId;
    TimeValue createdAt = TimeValue::ServerTimestamp();
    TimeValue updatedAt = TimeValue::ServerTimestamp();
};

}  // namespace MyProject
