/*
 * Declares free functions that take a colour type and return its names, voice or shades, alone or
 * for a whole list of types. Callers can work with the plain enum and need the row class only when
 * they ask for the row itself. List functions return their results in the order of the types
 * given.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

namespace Platform {
// Forward declarations suffice here, as this header uses both classes only by reference or
// pointer. Code that reads a row must include the class itself.
class IColorTarget;
}

namespace MyProject {
class CommonSpriteColorMaster;
}

// Colour-table reads by colour type. A type without a row fails with NullReferenceException naming it.
namespace MyProject::CommonSpriteColorTypeExtensionMethods {

// The exception to the rule above: a type without a row gives nullptr here.
const CommonSpriteColorMaster* GetColorMaster(CommonSpriteColorType self);
std::vector<const CommonSpriteColorMaster*> GetColorMasters(std::span<const CommonSpriteColorType> self);

CommonSpriteColorType GetSimilarColorType(CommonSpriteColorType self);
const std::string& GetName(CommonSpriteColorType self);
const std::string& GetShortName(CommonSpriteColorType self);
const std::string& GetVoiceFileName(CommonSpriteColorType self);
// Takes a span, so a vector or array of types can be passed without a copy; the span is read only
// during the call.
std::vector<std::string> GetNames(std::span<const CommonSpriteColorType> self);
std::vector<std::string> GetShortNames(std::span<const CommonSpriteColorType> self);

Platform::Color GetColor(CommonSpriteColorType self);
Platform::Color GetStrongColor(CommonSpriteColorType self);
Platform::Color GetStrongColor2(CommonSpriteColorType self);
Platform::Color GetSealBackgroundColor(CommonSpriteColorType self);
Platform::Color GetPuzzleColor(CommonSpriteColorType self);
Platform::Color GetLightPuzzleColor(CommonSpriteColorType self);
Platform::Color GetLightColor(CommonSpriteColorType self);
Platform::Color GetMostLightColor(CommonSpriteColorType self);

// An empty span gives an empty list. A single type without a row fails the whole call, as in the
// other list reads through rows.
std::vector<Platform::Color> GetColors(std::span<const CommonSpriteColorType> self);
std::vector<Platform::Color> GetStrongColors(std::span<const CommonSpriteColorType> self);
std::vector<Platform::Color> GetStrongColors2(std::span<const CommonSpriteColorType> self);
std::vector<Platform::Color> GetPuzzleColors(std::span<const CommonSpriteColorType> self);
std::vector<Platform::Color> GetLightPuzzleColors(std::span<const CommonSpriteColorType> self);
std::vector<Platform::Color> GetLightColors(std::span<const CommonSpriteColorType> self);
std::vector<Platform::Color> GetMostLightColors(std::span<const CommonSpriteColorType> self);

// Throws before changing graphic if the type has no row.
void SetColor(Platform::IColorTarget& graphic, CommonSpriteColorType type);

// Shadow of a sphere of the colour; only red, green, blue, orange, aqua and purple have one
// (ArgumentOutOfRangeException naming "self" otherwise).
std::string GetSphereShadowColorCode(CommonSpriteColorType self);
// The code above as a colour, with the same limit to six types.
Platform::Color GetSphereShadowColor(CommonSpriteColorType self);
std::vector<Platform::Color> GetSphereShadowColors(std::span<const CommonSpriteColorType> self);

}  // namespace MyProject::CommonSpriteColorTypeExtensionMethods

namespace MyProject::CommonSpriteColorMasterExtensionMethods {
// For rows the caller already holds; none of them may be nullptr.
std::vector<Platform::Color> GetColors(const std::vector<const CommonSpriteColorMaster*>& rows);
}
