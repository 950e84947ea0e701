#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"

namespace MyProject::BlockCount1 {

// Where the counted blocks go: one row per layer, the top layer first, the nearest block of a layer
// leftmost; rows wider than the limit shrink together.
struct CountLayout {
    std::vector<std::vector<Block*>> rows;
    std::vector<float> rowYs;
    std::vector<float> slotXs;
    // 1 unless the rows had to shrink.
    float scale = 1.0f;
};
CountLayout LayOutCount(const std::vector<Block*>& blocks, glm::vec2 spacing, float maxWidth);

// The right answer's counting: the heap slides aside, then its blocks are laid out in rows, each
// numbered and its number spoken as it moves.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync(const std::vector<Block*>& blocks);

private:
    Platform::Ref<Blocks> m_blocks;
    Platform::Ref<Platform::Node> m_blockParent;
    std::vector<Platform::Ref<TweenFadeInOneShot>> m_tweenFadeInOneShots;
    std::vector<Platform::Ref<TweenFadeOutOneShot>> m_tweenFadeOutOneShots;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<Platform::Node> m_correctCountTextBase;
    glm::vec2 m_layoutSpacing{1.5f, 2.0f};
    float m_moveDuration = 0.3f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_moveDelay1 = 0.4f;
    float m_moveDelay2 = 0.6f;
    float m_scaleEndValue = 1.0f;
    Platform::Ease m_scaleEase = Platform::Ease::OutCubic;
    float m_interval = 0.3f;
    glm::vec2 m_moveEndValue{0.0f};
    float m_maxWidth = 16.0f;
    PLATFORM_FIELDS(TweenCorrect, m_blocks, m_blockParent, m_tweenFadeInOneShots, m_tweenFadeOutOneShots, m_tweenSpriteCorrects,
                    m_correctCountTextBase, m_layoutSpacing, m_moveDuration, m_moveEase, m_moveDelay1, m_moveDelay2, m_scaleEndValue,
                    m_scaleEase, m_interval, m_moveEndValue, m_maxWidth)
};

}  // namespace MyProject::BlockCount1
