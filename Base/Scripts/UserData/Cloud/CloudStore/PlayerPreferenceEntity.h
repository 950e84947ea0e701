/*
 * Declares a settings record that travels as a field map. FromMap builds it, ToMap gives the full
 * document, and MakeUpdateDictionary gives the map for changing an existing one. The member
 * defaults double as the values of fields a stored document lacks.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// A child's settings document; members carry the stored field names.
class PlayerPreferenceEntity {
public:
    using IntArray = std::optional<std::vector<int32_t>>;
    using TextArray = std::optional<std::vector<std::string>>;

    PlayerPreferenceEntity() = default;
    PlayerPreferenceEntity(std::string name, int32_t title, int32_t avatar, int32_t rank, int32_t timeLimitOnce, int32_t restTime,
                           bool isLeftHanded, int32_t maxWorkLevel, IntArray canPlayWorkLevels, IntArray canPlayWorkTypes,
                           IntArray canPlayThemeWorkLevels, IntArray canPlayThemeWorkTypes, IntArray workBackgroundIds, IntArray sealIds,
                           TextArray hideWorkIds, int32_t playCountLimit);

    static PlayerPreferenceEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;
    // The sixteen settings and a fresh "updatedAt"; "createdAt" stays as stored.
    Platform::Cloud::Map MakeUpdateDictionary() const;

    std::string name;
    int32_t title = 0;
    int32_t avatar = 0;
    int32_t rank = 0;
    // A document without this field reads as 15, so a new default here also changes how such
    // documents read.
    int32_t timeLimitOnce = 15;
    int32_t restTime = 5;
    bool isLeftHanded = false;
    int32_t maxWorkLevel = 0;
    // Absent and empty are distinct states for this and the other optional arrays, and both
    // survive writing and reading back.
    IntArray canPlayWorkLevels;
    IntArray canPlayWorkTypes;
    IntArray canPlayThemeWorkLevels;
    IntArray canPlayThemeWorkTypes;
    IntArray workBackgroundIds;
    IntArray sealIds;
    TextArray hideWorkIds;
    int32_t playCountLimit = 0;
    // FromMap replaces the placeholder with the stored stamp, or with nothing if the stored value
    // is no time stamp.
    TimeValue createdAt = TimeValue::ServerTimestamp();
    TimeValue updatedAt = TimeValue::ServerTimestamp();

private:
    Platform::Cloud::Map SettingsMap() const;
};

}  // namespace MyProject
