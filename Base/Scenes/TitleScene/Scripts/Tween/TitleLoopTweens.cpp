/*
 * Builds the endless tweens of the title's scenery, linked to their nodes so that they end with
 * them. The star and the logo share one rocking sequence from BuildRocking, which asks the virtual
 * Rock for each swing. The logo overrides Rock to receive plain angles and turns its node only
 * when the rounded angle changes. The sun has no motion between its flips, just a timed callback.
 */
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleLoopTweens.h"
#include <algorithm>
#include <array>
#include <cmath>
#include "Base/Scenes/TitleScene/Scripts/Tween/PixelSteps.h"
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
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

// Sets the alpha a pixel needs to take a hit to 1; a node without an Image is left as it is.
void OpaqueHitsOnly(Platform::Node* node) {
    if (auto* image = node->GetComponent<Platform::UI::Image>()) image->SetAlphaHitTestMinimumThreshold(1.0f);
}

}  // namespace

void TweenEarth::Awake() {
    OpaqueHitsOnly(GetNode());
    // FastBeyond360 lets the tween make a full turn, where a shortest-path rotation to -360
    // degrees would not move. Linear ease and a full turn make the restart seamless: 12 degrees a
    // second with the defaults.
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
    // Relative moves that each play out and back, so both start from the resting height and the
    // loop restarts without a jump. With the defaults the offset runs 0, -20, 0, 20, 0 in 4 * 1.6
    // = 6.4 seconds.
    Platform::Sequence::Create()
        .Append(Platform::DOLocalMoveY(node, -m_moveEndValue, m_moveDuration).SetRelative().SetEase(m_moveEase).SetLoops(2, Platform::LoopType::Yoyo))
        .Append(Platform::DOLocalMoveY(node, m_moveEndValue, m_moveDuration).SetRelative().SetEase(m_moveEase).SetLoops(2, Platform::LoopType::Yoyo))
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(node);
}

Platform::Tween TweenRocking::Rock(float degrees) {
    return Platform::DOLocalRotate(GetNode(), {0.0f, 0.0f, degrees}, m_rotateDuration, Platform::RotateMode::LocalAxisAdd);
}

// Each swing returns to its start before the next begins, so the restart doesn't jump. With the
// defaults one cycle is 0, 15, 0, -15, 0 degrees in 3.2 seconds.
Platform::Sequence TweenRocking::BuildRocking() {
    Platform::Node* node = GetNode();
    auto rock = [&](float degrees) { return Rock(degrees).SetEase(m_rotateEase).SetLoops(2, Platform::LoopType::Yoyo); };
    return Platform::Sequence::Create()
        .Append(rock(m_rotateEndValue))
        .Append(rock(-m_rotateEndValue))
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(node);
}

void TweenStar::Awake() {
    Platform::Sequence sequence = BuildRocking();
    // The range covers the first swing out and back, half of the cycle: 0 to 1.6 seconds with the
    // default duration. The true keeps the sequence playing from there.
    sequence.Goto(Sorvel::EngineRandom::Range(0.0f, 2.0f * m_rotateDuration), true);
}

void TweenTitleLogo::Awake() {
    OpaqueHitsOnly(GetNode());
    // Read before the rocking is built, since ShowAngle adds its angle to this one and later
    // overwrites the node's rotation.
    m_restAngle = GetNode()->LocalEulerAngles().z;
    BuildRocking();
}

Platform::Tween TweenTitleLogo::Rock(float degrees) {
    Platform::Ref<TweenTitleLogo> self(this);
    // Tweens a number instead of the node, so ShowAngle decides when the node really turns. The
    // callback holds a Ref because it may outlive the logo.
    return Platform::Virtual::Float(0.0f, degrees, m_rotateDuration, [self](float angle) {
        if (auto* logo = self.Get()) logo->ShowAngle(angle);
    });
}

void TweenTitleLogo::ShowAngle(float angle) {
    m_angle = angle;
    // The corner furthest from the pivot moves most: a turn that moves it less than a pixel waits.
    const auto* transform = GetNode()->GetComponent<Platform::RectTransform>();
    // Without a RectTransform the radius is 0, so the step is 0 and the angle is shown unrounded.
    const Platform::Rect rect = transform ? transform->rect() : Platform::Rect{};
    // The larger distance on each axis gives the far corner for any pivot: x from -200 to 200 and
    // y from -50 to 50 give about 206 units.
    const float radius = std::hypot(std::max(std::abs(rect.xMin()), std::abs(rect.xMin() + rect.width)),
                                    std::max(std::abs(rect.yMin()), std::abs(rect.yMin() + rect.height)));
    const float step = DegreesPerPixel(radius, PixelsPerUnit(GetNode()));
    // With that radius and 1 pixel per unit the step is about 0.278 degrees, so an angle of 1 is
    // shown as 4 steps, about 1.11.
    const float shown = step > 0.0f ? std::round(angle / step) * step : angle;
    // m_hasShown lets the first call through, since m_shownAngle starts at 0 and would equal a
    // first angle of 0.
    if (m_hasShown && shown == m_shownAngle) return;
    m_shownAngle = shown;
    m_hasShown = true;
    glm::vec3 euler = GetNode()->LocalEulerAngles();
    euler.z = m_restAngle + shown;
    GetNode()->SetLocalEulerAngles(euler);
}

// After a 1, the draws 0, 1, 2 become 0, 2, 3.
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
            // Index 0 is the unflipped look, and m_oldValue starts at 0, so the first flip already
            // picks one of the other three.
            static constexpr std::array<glm::vec3, 4> kFlips{glm::vec3(1, 1, 1), glm::vec3(-1, 1, 1), glm::vec3(1, -1, 1), glm::vec3(-1, -1, 1)};
            sun->GetNode()->SetLocalScale(kFlips[static_cast<size_t>(sun->NextValue())]);
        })
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(GetNode());
}

}  // namespace MyProject
