/*
 * Builds the two tweens that targets share, a waiting spin and an exit. Both take the node to
 * animate and a separate link node whose life bounds them. The spin is returned so that the caller
 * can kill it before starting the exit, which runs unattended.
 */
#include "Work/Scripts/Common/Common/Component/Rocket/RocketTarget.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::RocketTarget {

namespace {
constexpr float kJumpHeight = 1.0f;
constexpr float kJumpDuration = 0.25f;
constexpr float kTurnDuration = 0.5f;
}  // namespace

Platform::Tween Spin(Platform::Node* picture, float seconds, Platform::Node* link) {
    return Platform::DOLocalRotate(picture, {0, 0, -360}, seconds, Platform::RotateMode::FastBeyond360)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart)
        .SetUpdate(true)
        .SetLink(link);
}

void PlayReached(Platform::SpriteRenderer* picture, Platform::Node* link) {
    Platform::Node* node = picture->transform();
    // A spin stopped midway leaves the picture tilted, which would skew the turn about y.
    node->SetLocalEulerAngles({0, 0, 0});
    Platform::Ref<Platform::Node> target(link);
    // The jump takes 0.25 s up and 0.25 s back, the turn fills the same 0.5 s, and the fade runs
    // from 0.25 to 0.5 s. The callback therefore fires at 0.5 s, when all three are done.
    Platform::Sequence::Create()
        .Append(Platform::DOLocalMoveY(node, kJumpHeight, kJumpDuration).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo))
        .Join(Platform::DOLocalRotate(node, {0, 720, 0}, kTurnDuration, Platform::RotateMode::FastBeyond360).SetEase(Platform::Ease::Linear))
        .Insert(kJumpDuration, Platform::DOFade(picture, 0.0f, kJumpDuration).SetEase(Platform::Ease::Linear))
        .AppendCallback([target] {
            if (Platform::Node* hidden = target.Get()) hidden->SetActive(false);
        })
        .SetUpdate(true)
        .SetLink(link);
}

}  // namespace MyProject::RocketTarget
