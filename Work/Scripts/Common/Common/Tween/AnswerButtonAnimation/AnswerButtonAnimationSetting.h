#pragma once
#include <memory>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

// The four pictures of an answer button and how far its face sinks, shared by the buttons of a work.
class AnswerButtonAnimationSetting final : public Platform::Component {
public:
    const std::shared_ptr<Platform::Sprite>& GetSprite(bool isDown, bool isCorrect) const;
    float Distance() const { return m_distance; }

    void SetSprites(std::shared_ptr<Platform::Sprite> defaultOff, std::shared_ptr<Platform::Sprite> defaultOn,
                    std::shared_ptr<Platform::Sprite> correctOff, std::shared_ptr<Platform::Sprite> correctOn);

private:
    Platform::AssetRef<Platform::Sprite> m_defaultSpriteOff;
    Platform::AssetRef<Platform::Sprite> m_defaultSpriteOn;
    Platform::AssetRef<Platform::Sprite> m_correctSpriteOff;
    Platform::AssetRef<Platform::Sprite> m_correctSpriteOn;
    float m_distance = 0.24f;
    PLATFORM_FIELDS(AnswerButtonAnimationSetting, m_defaultSpriteOff, m_defaultSpriteOn, m_correctSpriteOff, m_correctSpriteOn, m_distance)
};

}  // namespace MyProject
