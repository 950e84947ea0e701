/*
 * Covers the picture with a grid of squares and disables their renderers in a shuffled order as a
 * tweened number climbs to the square count. SetUpReveal builds the grid and starts the climb from
 * 0; FinishReveal starts a new climb from the count already switched off. The shuffled index list
 * and that count are what the two runs share, so the order carries on unbroken.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Scripts/WhatAppear2/WhatAppear2Controller.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WhatAppear/Master/Generated/Scripts/Runtime/WorkWhatAppearMasters.h"

namespace MyProject::WhatAppear::WhatAppear2 {

PLATFORM_REGISTER_COMPONENT(WhatAppear2Controller, WhatAppear2Controller);

void WhatAppear2Controller::SetUpReveal(const WorkWhatAppear1Master& row, const std::shared_ptr<Platform::Sprite>& correctSprite) {
    m_hiddenSpriteRenderer->SetSprite(correctSprite);
    const int count = row.Size() * row.Size();
    m_blackIndexes.resize(static_cast<size_t>(count));
    std::iota(m_blackIndexes.begin(), m_blackIndexes.end(), 0);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_blackIndexes);
    // The colour is set on the source before cloning, so that the squares are made from an already
    // coloured one.
    m_blackSpriteRendererSource->SetColor(row.IsWhite() ? Platform::Color(1, 1, 1, 1)
                                                        : CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::BLACK));
    m_blackSpriteRenderers = CloneExtensionMethods::Clone(m_blackSpriteRendererSource.Get(), count, row.Size(), 1.0f);
    m_currentInvisibleCount = 0;
    m_reveal = PlaySquares(0, m_blackDuration);
    // The squares are laid out 1 apart and the parent is scaled to fit: Size 4 gives 16 squares at
    // 5.12 / 4 = 1.28.
    const float scale = kGridWidth / static_cast<float>(row.Size());
    const glm::vec3 local = m_blackParent->LocalScale();
    m_blackParent->SetLocalScale({scale, scale, local.z});
}

Platform::Tween WhatAppear2Controller::PlaySquares(int start, float duration) {
    const int count = static_cast<int>(m_blackSpriteRenderers.size());
    // The tween outlives this call, so its getter and setter share the running value on the heap.
    auto value = std::make_shared<float>(static_cast<float>(start));
    return Platform::To([value] { return *value; },
                        [this, value, count](float v) {
                            *value = v;
                            // Only whole squares count: at 5.9 five are off. The clamp keeps an
                            // easing or rounding overshoot from indexing past the list.
                            m_currentInvisibleCount = std::clamp(static_cast<int>(std::floor(v)), 0, count);
                            // Starting from 0 on each update means that a slow frame which jumps
                            // several squares leaves none of them on.
                            for (int k = 0; k < m_currentInvisibleCount; ++k)
                                m_blackSpriteRenderers[static_cast<size_t>(m_blackIndexes[static_cast<size_t>(k)])]->SetEnabled(false);
                        },
                        static_cast<float>(count), duration)
        .SetEase(Platform::Ease::Linear)
        .SetLink(GetNode());
}

Platform::Tween WhatAppear2Controller::FinishReveal() { return PlaySquares(m_currentInvisibleCount, m_correctBlackDuration); }

}  // namespace MyProject::WhatAppear::WhatAppear2
