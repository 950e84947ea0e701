#pragma once
#include <optional>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

namespace Platform {
class IColorTarget;
class LineRenderer;
class SpriteRenderer;
}  // namespace Platform

// Colouring by the common colour types beyond the single target of the base: lines, the alpha kept,
// an optional colour, and lists (entry i to target i).
namespace MyProject::CommonSpriteColorTypeExtensionMethods {

void SetColor(Platform::LineRenderer& line, CommonSpriteColorType type);
void SetColorWithoutAlpha(Platform::SpriteRenderer& spriteRenderer, CommonSpriteColorType type);
// Nothing when no colour is given.
void SetColor(Platform::IColorTarget& target, const std::optional<Platform::Color>& color);
void SetColor(const std::vector<Platform::IColorTarget*>& targets, CommonSpriteColorType type);
void SetColor(const std::vector<std::vector<Platform::IColorTarget*>>& targets, CommonSpriteColorType type);
// One entry per target: IndexOutOfRangeException when there are fewer.
void SetColor(const std::vector<Platform::IColorTarget*>& targets, const std::vector<Platform::Color>& colors);
void SetColor(const std::vector<Platform::IColorTarget*>& targets, const std::vector<CommonSpriteColorType>& types);

}  // namespace MyProject::CommonSpriteColorTypeExtensionMethods
