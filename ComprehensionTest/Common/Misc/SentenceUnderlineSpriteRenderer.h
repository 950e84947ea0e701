#pragma once
#include <array>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class SpriteRenderer;
class TextBase;
}  // namespace Platform

namespace MyProject {

// A faint bar under a sentence, as wide as the sentence, in a colour not used before in this run.
class SentenceUnderlineSpriteRenderer final : public Platform::Component {
public:
    static constexpr float ALPHA = 0.0625f;
    static constexpr std::array<CommonSpriteColorType, 5> COLOR_TYPES{CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE,
                                                                      CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA,
                                                                      CommonSpriteColorType::PINK};

    // The bar's y, height and picture come from the scene.
    void Setup(Platform::TextBase* sentenceText);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererCache;
};

}  // namespace MyProject
