#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSelectCount4 {

// The close of a right answer: the pictures regroup into rows of four, the other kind first, and each
// kind is counted; the numeral hops after the asked kind.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int COLUMNS = 4;
    // Closer than this to its place a picture stays where it is.
    static constexpr float STILL_DISTANCE = 0.0625f;

    // kinds: the asked kind first, then the other.
    Platform::Task<> PlayAsync(std::vector<SpriteButtonWithNumberSimple*> allSpriteButtons, std::vector<std::vector<SpriteButtonWithNumberSimple*>> kinds,
                               bool isOver5);

    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_moveDuration = 0.4f;
    float m_moveDelay = 0.05f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_layoutSpacing = 1.6f;
    PLATFORM_FIELDS(TweenCorrect, m_tweenSpriteCorrect, m_moveDuration, m_moveDelay, m_moveEase, m_layoutSpacing)
};

}  // namespace MyProject::NumberSelectCount4
