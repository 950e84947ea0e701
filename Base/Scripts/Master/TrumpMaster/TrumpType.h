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
