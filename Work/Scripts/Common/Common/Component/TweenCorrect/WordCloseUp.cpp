/*
 * Waits, then takes the characters out of their sorting groups and slides them towards or away
 * from the middle of the word.
 */
#include "Work/Scripts/Common/Common/Component/TweenCorrect/WordCloseUp.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::WordCloseUp {

Platform::Task<> PlayAsync(Platform::Component* owner, WordCloseUpSetting setting, std::vector<Character> characters) {
    // The owner can be destroyed during the wait, so its node is looked up again afterwards.
    Platform::Ref<Platform::Node> ownerNode(owner->GetNode());
    co_await Platform::DelaySeconds(setting.m_tweenCorrectDelay, false, Platform::PlayerLoopTiming::Update, owner->GetNode()->DestroyToken());
    Platform::Node* link = ownerNode.Get();
    if (!link) co_return;
    // Four characters give 1.5, so with -0.2 they move by 0.3, 0.1, -0.1 and -0.3, and each gap
    // shrinks by 0.2.
    const float middle = (static_cast<float>(characters.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < characters.size(); ++i) {
        // Inside its own group a character would keep drawing over or under the word's line.
        if (Platform::Node* element = characters[i].element.Get())
            if (auto* group = element->GetComponentInChildren<Platform::SortingGroup>(true)) Platform::Destroy(group);
        Platform::Node* node = characters[i].moving.Get();
        // A missing node is skipped but its index still counts.
        if (!node) continue;
        Platform::DOLocalMoveX(node, setting.m_moveEndValue * (static_cast<float>(i) - middle), setting.m_moveDuration)
            .SetRelative()
            .SetEase(Platform::Ease::OutCubic)
            .SetLink(link);
    }
}

}  // namespace MyProject::WordCloseUp
