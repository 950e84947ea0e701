#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {

// The suits of playing cards.
enum class TrumpType : int { NONE = 0, CLUB = 1, DIAMOND = 2, HEART = 3, SPADE = 4 };

namespace TrumpTypeUtils {
inline constexpr std::array<TrumpType, 4> All{TrumpType::CLUB, TrumpType::DIAMOND, TrumpType::HEART, TrumpType::SPADE};
// The constant of All for each suit, in order: the run's row picker remembers what it handed out by
// identity, so suits given as these are one memory for every work that draws suits through it.
// ArgumentOutOfRangeException for NONE or a value that is no suit.
std::vector<const TrumpType*> Constants(std::span<const TrumpType> suits);
}

// ArgumentOutOfRangeException naming the value for NONE and anything outside CLUB..SPADE.
namespace TrumpTypeExtensionMethods {
const std::string& GetName(TrumpType self);
const std::string& GetVoiceFileName(TrumpType self);
CommonSpriteColorType GetColorType(TrumpType self);
std::vector<std::string> GetName(std::span<const TrumpType> self);
std::vector<CommonSpriteColorType> GetColorType(std::span<const TrumpType> self);
}  // namespace TrumpTypeExtensionMethods

}  // namespace MyProject
