#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/Common/WhatAppearControllerBase.h"

namespace MyProject::WhatAppear::WhatAppear2 {

// The hidden picture lies under Size x Size black or white squares that are switched off one after
// another in a random order; the grid spans the same width for every size.
class WhatAppear2Controller final : public WhatAppearControllerBase {
public:
    // The width the squares cover, whatever their number.
    static constexpr float kGridWidth = 5.12f;

    int InvisibleCount() const { return m_currentInvisibleCount; }
    const std::vector<Platform::SpriteRenderer*>& Squares() const { return m_blackSpriteRenderers; }

    Platform::Ref<Platform::SpriteRenderer> m_hiddenSpriteRenderer;
    Platform::Ref<Platform::Node> m_blackParent;
    Platform::Ref<Platform::SpriteRenderer> m_blackSpriteRendererSource;
    float m_blackDuration = 12.0f;        // seconds to switch off every square
    float m_correctBlackDuration = 1.0f;  // seconds to switch off the rest after a right answer
    PLATFORM_FIELDS_BASE(WhatAppear2Controller, WhatAppearControllerBase, m_hiddenSpriteRenderer, m_blackParent, m_blackSpriteRendererSource,
                         m_blackDuration, m_correctBlackDuration)

protected:
    Needs WorkNeeds() const override { return {.readsSize = true}; }
    void SetUpReveal(const WorkWhatAppear1Master& row, const std::shared_ptr<Platform::Sprite>& correctSprite) override;
    Platform::Tween FinishReveal() override;
    std::vector<const Platform::Component*> RevealedPictures() const override { return {m_hiddenSpriteRenderer.Get()}; }

private:
    // From s squares switched off to all of them over d seconds, however many remain.
    Platform::Tween PlaySquares(int start, float duration);

    int m_currentInvisibleCount = 0;
    std::vector<int> m_blackIndexes;
    std::vector<Platform::SpriteRenderer*> m_blackSpriteRenderers;
};

}  // namespace MyProject::WhatAppear::WhatAppear2
