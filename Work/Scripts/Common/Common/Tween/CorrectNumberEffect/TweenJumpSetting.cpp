/*
 * Lifts a node from its recorded resting height and brings it back in one awaited tween. The
 * component overload only checks its argument and passes on the node.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

Platform::Task<> TweenJumpSetting::PlayAsync(Platform::Node* node) const {
    if (Platform::IsNull(node)) throw Platform::NullReferenceException();
    auto* rest = Sorvel::NodeExtensionMethods::GetOrAddComponent<Sorvel::DefaultTransform>(node);
    const float restY = rest->DefaultLocalPosition().y;
    // Two yoyo loops are one way up and one way down. With a rest of 2, m_endValue 1 and
    // m_duration 0.15, y goes from 2 to 3 and back in 0.3 s. From(restY) makes it start at the
    // rest even when another hop has the node in the air.
    Platform::Tween hop = Platform::DOLocalMoveY(node, restY + m_endValue, m_duration)
                              .From(restY)
                              .SetEase(m_ease)
                              .SetLoops(2, Platform::LoopType::Yoyo);
    co_await TweenAddToExtensionMethods::AddTo(hop, node);
}

Platform::Task<> TweenJumpSetting::PlayAsync(const Platform::Component* component) const {
    if (Platform::IsNull(component)) throw Platform::NullReferenceException();
    return PlayAsync(component->GetNode());
}

}  // namespace MyProject
