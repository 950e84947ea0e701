#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableUIBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::ConnectTheDots {

class MarkerDataAsset;

// The faint picture under the dots; placed, turned and scaled as the marker file says.
class BaseSprite : public Sorvel::CacheableUIBehaviour {
public:
    void Setup(const MarkerDataAsset& data, std::shared_ptr<Platform::Sprite> sprite);
    Platform::SpriteRenderer* Renderer() const { return m_spriteRenderer.Get(); }

protected:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

public:
    PLATFORM_FIELDS(BaseSprite, m_spriteRenderer)
};

// The finished picture, hidden until the last dot is reached, then faded in where the base picture lies.
class AnswerSprite final : public BaseSprite {
public:
    void Setup(const MarkerDataAsset& data, std::shared_ptr<Platform::Sprite> sprite);
    // Shown and faded in from clear.
    Platform::Task<> PlayInAsync();

public:
    PLATFORM_FIELDS_BASE(AnswerSprite, BaseSprite)
};

}  // namespace MyProject::ConnectTheDots
