#include "Base/Scenes/TitleScene/Scripts/Tween/TitleLoopTweens.h"
#include <array>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenEarth, TweenEarth);
PLATFORM_REGISTER_COMPONENT(TweenMoon, TweenMoon);
PLATFORM_REGISTER_COMPONENT(TweenStar, TweenStar);
PLATFORM_REGISTER_COMPONENT(TweenTitleLogo, TweenTitleLogo);
PLATFORM_REGISTER_COMPONENT(TweenSun, TweenSun);

namespace {

void OpaqueHitsOnly(Platform::Node* node) {
    if (auto* image = node->GetComponent<Platform::UI::Image>()) image->SetAlphaHitTestMinimumThreshold(1.0f);
}

}  // namespace

void TweenEarth::Awake() {
    OpaqueHitsOnly(GetNode());
    Platform::DOLocalRotate(GetNode(), {0.0f, 0.0f, m_rotateEndValue}, m_rotateDuration, Platform::RotateMode::FastBeyond360)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(GetNode());
    Platform::DOScale(GetNode(), m_scaleEndValue, m_scaleDuration)
        .SetEase(m_scaleEase)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetUpdate(true)
        .SetLink(GetNode());
}

void TweenMoon::Awake() {
    Platform::Node* node = GetNode();
    Platform::Sequence::Create()
        .Append(Platform::DOLocalMoveY(node, -m_moveEndValue, m_moveDuration).SetRelative().SetEase(m_moveEase).SetLoops(2, Platform::LoopType::Yoyo))
        .Append(Platform::DOLocalMoveY(node, m_moveEndValue, m_moveDuration).SetRelative().SetEase(m_moveEase).SetLoops(2, Platform::LoopType::Yoyo))
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(node);
}

Platform::Sequence TweenRocking::BuildRocking() {
    Platform::Node* node = GetNode();
    auto rock = [&](float degrees) {
        return Platform::DOLocalRotate(node, {0.0f, 0.0f, degrees}, m_rotateDuration, Platform::RotateMode::LocalAxisAdd)
            .SetEase(m_rotateEase)
            .SetLoops(2, Platform::LoopType::Yoyo);
    };
    return Platform::Sequence::Create()
        .Append(rock(m_rotateEndValue))
        .Append(rock(-m_rotateEndValue))
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(node);
}

void TweenStar::Awake() {
    Platform::Sequence sequence = BuildRocking();
    sequence.Goto(Sorvel::EngineRandom::Range(0.0f, 2.0f * m_rotateDuration), true);
}

void TweenTitleLogo::Awake() {
    OpaqueHitsOnly(GetNode());
    BuildRocking();
}

int TweenSun::NextValue() {
    int next = Sorvel::EngineRandom::Range(0, 3);
    // Three choices besides the last: skipping over it keeps them equally likely.
    if (next >= m_oldValue) ++next;
    m_oldValue = next;
    return next;
}

void TweenSun::Start() {
    Platform::Ref<TweenSun> self(this);
    Platform::Sequence::Create()
        .AppendInterval(m_interval)
        .AppendCallback([self] {
            auto* sun = self.Get();
            if (!sun) return;
            static constexpr std::array<glm::vec3, 4> kFlips{glm::vec3(1, 1, 1), glm::vec3(-1, 1, 1), glm::vec3(1, -1, 1), glm::vec3(-1, -1, 1)};
            sun->GetNode()->SetLocalScale(kFlips[static_cast<size_t>(sun->NextValue())]);
        })
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(GetNode());
}

}  // namespace MyProject
