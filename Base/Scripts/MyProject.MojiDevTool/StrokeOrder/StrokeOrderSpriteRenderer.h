#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject {

// Shows a character's stroke-order picture on its node's sprite renderer, scaled and placed per character.
class StrokeOrderSpriteRenderer final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float kScale = 0.86f;

    // Loads the character's picture (hidden when it has none) and moves it to the character's offset row, if any.
    Platform::Task<void> SetupAsync(std::string character);
    Platform::Task<void> SetupAsync(int number);

    bool IsVisible() const { return m_isVisible; }
    Platform::SpriteRenderer* SpriteRenderer();

    void OnEnable() override;

private:
    // With auto scaling every picture shows at kScale; without it only the kana with a voicing mark.
    bool m_isAutoScaling = true;
    bool m_isVisible = false;
    Platform::SpriteRenderer* m_spriteRenderer = nullptr;

public:
    PLATFORM_FIELDS(StrokeOrderSpriteRenderer, m_isAutoScaling)
};

}  // namespace MyProject
