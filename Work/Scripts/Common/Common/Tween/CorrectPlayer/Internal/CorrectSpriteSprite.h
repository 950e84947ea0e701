#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

// Swaps its own node's picture for the solved one; the node must carry a sprite renderer.
class CorrectSpriteSprite final : public CorrectPlayerBase {
public:
    void SetSprite(std::string path, std::shared_ptr<Platform::Sprite> sprite) { m_sprite.Set(std::move(path), std::move(sprite)); }

protected:
    void DoPlay() override;

private:
    Platform::AssetRef<Platform::Sprite> m_sprite;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererCache;
    PLATFORM_FIELDS(CorrectSpriteSprite, m_sprite)
};

}  // namespace MyProject
