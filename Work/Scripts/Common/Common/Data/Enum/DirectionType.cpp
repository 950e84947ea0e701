/*
 * Turns a direction into its word, voice, arrow or grid step by using the enum value as an index
 * into tables laid out in the same order. Lookups of a single direction first pass a range check,
 * so a number from outside 0 to 11 cast to the enum throws instead of reading past a table. Words
 * and voices come from the work texts by key, while arrows and steps are held here and cover only
 * the first five values.
 */
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"
#include <array>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSelectOrder::DirectionTypeExtensionMethods {

namespace {

// Has to match the enum: a further direction needs this raised and a key added at the place of its
// value.
constexpr int COUNT = 12;

size_t IndexOf(DirectionType self) {
    const int value = static_cast<int>(self);
    if (value < 0 || value >= COUNT) throw Platform::ArgumentOutOfRangeException("self");
    return static_cast<size_t>(value);
}

// The words and voices by value, as their text keys name them; NONE has neither.
constexpr std::array<const char*, COUNT> KEYS{
    "", "direction.left", "direction.right", "direction.down", "direction.up", "direction.back", "direction.front",
    "direction.most_left", "direction.most_right", "direction.most_back", "direction.most_front", "direction.center",
};

// NONE gets one shared blank entry and never reaches the key lookup; the entry is static, so the
// returned reference outlives the call.
const WorkText& TextOf(size_t index) {
    static const WorkText none;
    return index == 0 ? none : WorkTexts::Shipped(KEYS[index]);
}

// Only the four plain directions have an arrow and a step; NONE has a step of nothing.
const std::array<std::string, 5> ARROWS{"", "←", "→", "↓", "↑"};
const std::array<glm::ivec2, 5> STEPS{glm::ivec2{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

const std::vector<std::string>& VoiceFileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (size_t i = 0; i < COUNT; ++i) all.push_back(TextOf(i).voice);
        return all;
    }();
    return names;
}

const std::string& GetName(DirectionType self) { return TextOf(IndexOf(self)).text; }

std::vector<std::string> GetNames(const std::vector<DirectionType>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (DirectionType type : types) names.push_back(GetName(type));
    return names;
}

const std::string& GetVoiceFileName(DirectionType self) { return TextOf(IndexOf(self)).voice; }

const std::string& GetArrowCharacter(DirectionType self) {
    const size_t index = IndexOf(self);
    if (index == 0 || index >= ARROWS.size()) throw Platform::ArgumentOutOfRangeException("self");
    return ARROWS[index];
}

// BACK (5) is the first value past the five steps and throws, while NONE passes here although the
// arrow lookup refuses it.
glm::ivec2 GetVector2Int(DirectionType self) {
    const size_t index = IndexOf(self);
    if (index >= STEPS.size()) throw Platform::ArgumentOutOfRangeException("self");
    return STEPS[index];
}

}  // namespace MyProject::NumberSelectOrder::DirectionTypeExtensionMethods
