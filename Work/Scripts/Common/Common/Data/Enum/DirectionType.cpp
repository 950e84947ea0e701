#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"
#include <array>
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSelectOrder::DirectionTypeExtensionMethods {

namespace {

constexpr int COUNT = 12;

size_t IndexOf(DirectionType self) {
    const int value = static_cast<int>(self);
    if (value < 0 || value >= COUNT) throw Platform::ArgumentOutOfRangeException("self");
    return static_cast<size_t>(value);
}

const std::array<std::string, COUNT> NAMES{
    "", "ひだり", "みぎ", "した", "うえ", "うしろ", "まえ", "いちばん\nひだり", "いちばん\nみぎ", "いちばん\nうしろ", "いちばん\nまえ", "まんなか",
};

// Only the four plain directions have an arrow and a step; NONE has a step of nothing.
const std::array<std::string, 5> ARROWS{"", "←", "→", "↓", "↑"};
const std::array<glm::ivec2, 5> STEPS{glm::ivec2{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

// The middle is 084 and the "most" ones 085 to 088, so the files do not follow the values.
const std::vector<std::string> VOICE_FILE_NAMES{
    "",
    "common/078_common.ogg",
    "common/079_common.ogg",
    "common/080_common.ogg",
    "common/081_common.ogg",
    "common/082_common.ogg",
    "common/083_common.ogg",
    "common/085_common.ogg",
    "common/086_common.ogg",
    "common/087_common.ogg",
    "common/088_common.ogg",
    "common/084_common.ogg",
};

const std::string& GetName(DirectionType self) { return NAMES[IndexOf(self)]; }

std::vector<std::string> GetNames(const std::vector<DirectionType>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (DirectionType type : types) names.push_back(GetName(type));
    return names;
}

const std::string& GetVoiceFileName(DirectionType self) { return VOICE_FILE_NAMES[IndexOf(self)]; }

const std::string& GetArrowCharacter(DirectionType self) {
    const size_t index = IndexOf(self);
    if (index == 0 || index >= ARROWS.size()) throw Platform::ArgumentOutOfRangeException("self");
    return ARROWS[index];
}

glm::ivec2 GetVector2Int(DirectionType self) {
    const size_t index = IndexOf(self);
    if (index >= STEPS.size()) throw Platform::ArgumentOutOfRangeException("self");
    return STEPS[index];
}

}  // namespace MyProject::NumberSelectOrder::DirectionTypeExtensionMethods
