#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace Platform {
class Node;
}

namespace MyProject {
enum class VoiceType : int;
}

namespace MyProject::NumberSameCount1 {

class NumberPanel;

// The close of a right answer: the pictures glide into left-aligned rows, one a group, over a
// backdrop, and all groups are counted at once.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Where picture k of group i goes: x of slot k of a centred row of maxNumber slots, y of row i
    // of a centred column of groupCount rows (the first at the top).
    static glm::vec2 Target(int groupCount, int maxNumber, int group, int k, glm::vec2 layoutSpacing);

    Platform::Task<> PlayAsync(std::vector<NumberPanel*> numberPanels, bool isOver5, int maxNumber, int maxNumberIndex, VoiceType voiceType,
                               Platform::Component* button);

    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    float m_moveDuration = 0.4f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_moveDelay = 0.05f;
    glm::vec2 m_layoutSpacing{1.3f, 2.0f};
    PLATFORM_FIELDS(TweenCorrect, m_parent, m_tweenFadeInOneShot, m_moveDuration, m_moveEase, m_moveDelay, m_layoutSpacing)
};

}  // namespace MyProject::NumberSameCount1
