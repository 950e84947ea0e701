#pragma once
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

// The square picture behind a word: it stands where the text stands and is the text's size plus a margin.
class SentenceSquareSpriteRenderer final : public Sorvel::CacheableBehaviour, public ISetup<Platform::Text*> {
public:
    void Setup(Platform::Text* const& text) override;
    // The same behind a word drawn in the world.
    void Setup(Platform::TextMesh* text);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_sizeOffset = 0.375f;
    PLATFORM_FIELDS(SentenceSquareSpriteRenderer, m_spriteRenderer, m_sizeOffset)
};

}  // namespace MyProject
