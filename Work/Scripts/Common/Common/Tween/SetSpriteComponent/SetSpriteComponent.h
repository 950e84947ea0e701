#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// Marks the node whose picture a template takes, on a sprite renderer or a UI image.
class SetSpriteComponent final : public Sorvel::CacheableBehaviour {
public:
    // NullReferenceException when the node has neither.
    void Apply(const std::shared_ptr<Platform::Sprite>& sprite);
    // Sprite renderer only: a 100-pixels-per-unit picture halves the node's uniform scale.
    void SetSpriteAndScale(const std::shared_ptr<Platform::Sprite>& sprite);
    // Sprite renderer: the uniform scale times the picture's scale rate; a UI image takes the sprite alone.
    void SetSpriteAndScale2(const std::shared_ptr<Platform::Sprite>& sprite, std::optional<float> scaleRate = std::nullopt);
    // UI image only: the width follows the picture's aspect at the current height; nothing without one.
    void SetSpriteAndFitWidthByHeight2(const std::shared_ptr<Platform::Sprite>& sprite);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    Sorvel::GetComponentCache<Platform::UI::Image> m_imageCache;
};

// Single forms use the first active marker on or below the target (NullReferenceException without
// one); All forms every active marker below. Sprites by index must be at least as many as the targets.
namespace SetSpriteComponentExtensionMethods {
using SpritePtr = std::shared_ptr<Platform::Sprite>;
void SetSprite2(const Platform::Component* target, const SpritePtr& sprite);
void SetSprite2(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite);
void SetSprite2(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites);
void SetSprite2(const std::vector<std::vector<const Platform::Component*>>& targetLists, const SpritePtr& sprite);
void SetSprite2All(const Platform::Component* target, const SpritePtr& sprite);
void SetSprite2All(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites);
void SetSpriteAndScale(const Platform::Component* target, const SpritePtr& sprite);
void SetSpriteAndScale(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite);
void SetSpriteAndScale(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites);
void SetSpriteAndScale2(const Platform::Component* target, const SpritePtr& sprite, std::optional<float> scaleRate = std::nullopt);
void SetSpriteAndScale2(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite,
                        std::optional<float> scaleRate = std::nullopt);
void SetSpriteAndScale2(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites,
                        std::optional<float> scaleRate = std::nullopt);
void SetSpriteAndFitWidthByHeight2(const Platform::Component* target, const SpritePtr& sprite);
void SetSpriteAndFitWidthByHeight2(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite);
void SetSpriteAndFitWidthByHeight2(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites);
}  // namespace SetSpriteComponentExtensionMethods

}  // namespace MyProject
