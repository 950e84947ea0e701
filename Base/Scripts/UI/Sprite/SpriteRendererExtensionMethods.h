#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

// Putting pictures drawn at 100 or 200 pixels per unit on screen at one size.
namespace SpriteRendererExtensionMethods {
using SpritePtr = std::shared_ptr<Platform::Sprite>;
// Sets the sprite; a 100-pixels-per-unit picture halves the current scale x into x and y (z kept).
void SetSpriteAndScale(Platform::SpriteRenderer* renderer, const SpritePtr& sprite);
// Renderer i gets sprite i; the sprite list must be at least as long.
void SetSpriteAndScale(const std::vector<Platform::SpriteRenderer*>& renderers, const std::vector<SpritePtr>& sprites);
void SetSpriteAndScale(const std::vector<Platform::SpriteRenderer*>& renderers, const SpritePtr& sprite);
// Sets the sprite; x and y become the current scale x times the sprite's scale rate (z kept).
void SetSpriteAndScale2(Platform::SpriteRenderer* renderer, const SpritePtr& sprite, std::optional<float> scaleRate = std::nullopt);
void SetSpriteAndScale2(const std::vector<Platform::SpriteRenderer*>& renderers, const std::vector<SpritePtr>& sprites,
                        std::optional<float> scaleRate = std::nullopt);
void SetSpriteAndScale2(const std::vector<Platform::SpriteRenderer*>& renderers, const SpritePtr& sprite,
                        std::optional<float> scaleRate = std::nullopt);
}  // namespace SpriteRendererExtensionMethods

}  // namespace MyProject
