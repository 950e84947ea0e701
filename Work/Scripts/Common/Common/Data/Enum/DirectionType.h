#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject::NumberSelectOrder {

// Where a thing stands, as the order and left-right works ask it.
enum class DirectionType {
    NONE = 0,
    LEFT = 1,
    RIGHT = 2,
    DOWN = 3,
    UP = 4,
    BACK = 5,
    FRONT = 6,
    MOST_LEFT = 7,
    MOST_RIGHT = 8,
    MOST_BACK = 9,
    MOST_FRONT = 10,
    CENTER = 11,
};

// Words, voices, arrows and grid steps of the directions. A direction without an arrow or a step
// (front, back and the "most" ones) is an argument-out-of-range error naming "self".
namespace DirectionTypeExtensionMethods {
// Voice files by the direction's value.
const std::vector<std::string>& VoiceFileNames();

const std::string& GetName(DirectionType self);
std::vector<std::string> GetNames(const std::vector<DirectionType>& types);
const std::string& GetVoiceFileName(DirectionType self);
const std::string& GetArrowCharacter(DirectionType self);
// Grid steps have y upward.
glm::ivec2 GetVector2Int(DirectionType self);
}  // namespace DirectionTypeExtensionMethods

}  // namespace MyProject::NumberSelectOrder
