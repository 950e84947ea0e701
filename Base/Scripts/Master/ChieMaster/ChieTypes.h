#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

// The fixed vocabulary of the thinking works. The lookups by value fail with
// ArgumentOutOfRangeException naming "self" and the value for a value outside their table.
namespace MyProject {

enum class ShapeType : int { NONE = 0, CIRCLE = 1, TRIANGLE = 2, SQUARE = 3, STAR = 4, HEART = 5 };
// No NONE: a zero-filled size reads as SMALL.
enum class ChieSizeType : int { SMALL = 0, MIDDLE = 1, LARGE = 2 };
enum class DayOfWeekType : int { NONE = 0, SUNDAY = 1, MONDAY = 2, TUESDAY = 3, WEDNESDAY = 4, THURSDAY = 5, FRIDAY = 6, SATURDAY = 7 };
// A rock-paper-scissors hand: GU rock, CHOKI scissors, PA paper.
enum class JankenType : int { NONE = 0, GU = 1, CHOKI = 2, PA = 3 };
// The outcome for a hand.
enum class JankenResultType : int { NONE = 0, LOSE = 1, WIN = 2, DRAW = 3 };
enum class YesNoRandomType : int { NO = 0, YES = 1, RANDOM = 2 };
// A road-puzzle cell: the two sides a piece joins, or scenery without a road.
enum class RoadType : int { NONE = 0, LEFT_RIGHT = 1, TOP_BOTTOM = 2, LEFT_TOP = 3, LEFT_BOTTOM = 4, RIGHT_TOP = 5, RIGHT_BOTTOM = 6, DECORATION = 7 };
// What differs between two pictures.
enum class DifferentType : int { NONE = 0, COLOR = 1, SHAPE = 2, COUNT = 3, PATTERN = 4, LENGTH = 5, SIZE = 6, DIRECTION = 7 };

namespace DayOfWeekTypeExtensionMethods {
inline constexpr std::array<DayOfWeekType, 7> AllWithoutNone{DayOfWeekType::SUNDAY,   DayOfWeekType::MONDAY, DayOfWeekType::TUESDAY,
                                                             DayOfWeekType::WEDNESDAY, DayOfWeekType::THURSDAY, DayOfWeekType::FRIDAY,
                                                             DayOfWeekType::SATURDAY};
const std::string& GetHiraganaName(DayOfWeekType self);
const std::string& GetVoiceFileName(DayOfWeekType self);
}  // namespace DayOfWeekTypeExtensionMethods

namespace JankenResultTypeExtensionMethods {
// WIN first: the order the works show them in.
inline constexpr std::array<JankenResultType, 3> All{JankenResultType::WIN, JankenResultType::LOSE, JankenResultType::DRAW};
const std::string& GetName(JankenResultType self);
CommonSpriteColorType GetColorType(JankenResultType self);
Platform::Color GetColor(JankenResultType self);
const std::string& GetVoiceFileName(JankenResultType self);
std::vector<std::string> GetNames(std::span<const JankenResultType> self);
std::vector<Platform::Color> GetColors(std::span<const JankenResultType> self);
std::vector<std::string> GetVoiceFileNames(std::span<const JankenResultType> self);
}  // namespace JankenResultTypeExtensionMethods

namespace JankenTypeExtensionMethods {
inline constexpr std::array<JankenType, 3> All{JankenType::GU, JankenType::CHOKI, JankenType::PA};
}

namespace YesNoRandomTypeExtensionMethods {
// RANDOM draws true or false evenly from the engine's random source.
bool ToBoolean(YesNoRandomType self);
}

namespace RoadTypeExtensionMethods {
constexpr bool IsRoad(RoadType self) { return self != RoadType::NONE && self != RoadType::DECORATION; }
}

namespace DifferentTypeExtensionMethods {
inline constexpr std::array<DifferentType, 7> AllWithoutNone{DifferentType::COLOR,  DifferentType::SHAPE, DifferentType::COUNT,
                                                             DifferentType::PATTERN, DifferentType::LENGTH, DifferentType::SIZE,
                                                             DifferentType::DIRECTION};
const std::string& GetName(DifferentType self);
const std::string& GetVoiceFileName(DifferentType self);
std::vector<std::string> GetNames(std::span<const DifferentType> self);
}  // namespace DifferentTypeExtensionMethods

}  // namespace MyProject
