/*
 * Plays the star's flight as one tween sequence: a spinning rise to a fixed height, a hold, then a
 * move to the target while shrinking. Awake records the resting size and afterwards shrinks the
 * node, so PlayAsync takes its size from the DefaultTransform and not from the node's current
 * scale. Each played flight resets scale and rotation before it builds its sequence, because the
 * last one left the node shrunk and turned.
 */
#include "Base/Scripts/Work/Tween/TweenStar.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/Work/Tween/DefaultTransformOf.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenStarTarget, TweenStarTarget);

}  // namespace MyProject

namespace MyProject::WorkCommon {

PLATFORM_REGISTER_COMPONENT(TweenStar, WorkCommonTweenStar);

void TweenStar::Awake() {
    // The size it flies at is taken first; then it rests as each flight ends, shrunk away, so that
    // no screen shape shows it waiting below the work.
    Defaults();
    SetLocalScale(glm::vec3(m_setting.ScaleOutTo()));
}

Sorvel::DefaultTransform* TweenStar::Defaults() { return DefaultTransformOf(m_defaultTransform, GetNode()); }

// The stored reference wins; only an empty one starts the walk over the root nodes of the scenes.
// What the walk finds is stored, so later flights skip it. Null means that no scene holds a
// target.
TweenStarTarget* TweenStar::FindTarget() {
    if (auto* target = m_tweenStarTarget.Get()) return target;
    for (Platform::Scene* scene : Platform::Engine::Current().Scenes().AllScenes()) {
        for (Platform::Node* root : scene->GetRootNodes()) {
            if (auto* target = root->GetComponentInChildren<TweenStarTarget>(true)) {
                m_tweenStarTarget = target;
                return target;
            }
        }
    }
    return nullptr;
}

Platform::Task<> TweenStar::PlayAsync() {
    if (WorkAgingTest::IsEnable()) co_return;
    // A sequence left from an earlier call is completed first, so that two flights do not move the
    // same node together.
    if (m_sequence.Handle().generation != 0) m_sequence.Complete();
    Platform::Node* node = transform();
    const glm::vec3 defaultScale = Defaults() ? Defaults()->DefaultLocalScale() : localScale();
    SetLocalScale(defaultScale);
    SetLocalEulerAngles(glm::vec3(0.0f));
    TweenStarTarget* target = FindTarget();
    // With no target the star does not travel on: it shrinks and turns at the point where the rise
    // ended.
    const glm::vec3 to = target ? target->Position() : glm::vec3(0.0f, m_setting.MoveInTo(), 0.0f);
    const auto& s = m_setting;

    m_sequence = Platform::Sequence::Create().SetLink(node);
    m_sequence.Append(Platform::DOMove(node, glm::vec3(0.0f, s.MoveInTo(), 0.0f), s.MoveInDuration())
                          .From(glm::vec3(0.0f, s.MoveInFrom(), 0.0f))
                          .SetEase(s.MoveInEase())
                          .OnStart([] { SeTypeExtensionMethods::Play(SeTypeExtensionMethods::SeType::STAR_APPEAR); }));
    // Inserted at time 0, the spin runs beside the rise instead of after it. FastBeyond360 keeps
    // the full turn: 360 and 0 degrees are the same pose, and a shortest-way rotation between them
    // would not move.
    m_sequence.Insert(0, Platform::DOLocalRotate(node, glm::vec3(0.0f), s.RotationInDuration(), Platform::RotateMode::FastBeyond360)
                             .From(glm::vec3(0.0f, 0.0f, s.RotationInTo()))
                             .SetEase(s.RotationInEase()));
    m_sequence.AppendInterval(s.StopDuration());
    m_sequence.Append(Platform::DOMove(node, to, s.MoveOutDuration()).SetEase(s.MoveOutEase()));
    // Joined to the move out and given the same duration, so the star reaches its end scale as it
    // lands.
    m_sequence.Join(Platform::DOScale(node, s.ScaleOutTo(), s.MoveOutDuration())
                        .From(defaultScale)
                        .SetEase(s.ScaleOutEase())
                        .OnComplete([] { SeTypeExtensionMethods::Play(SeTypeExtensionMethods::SeType::STAR_DISAPPEAR); }));
    // The start is an absolute time: 0.2 + 0.4 = 0.6 seconds with the default settings. The angle
    // is relative, so the default -360 is one whole turn from wherever the star stands.
    m_sequence.Insert(s.MoveInDuration() + s.StopDuration(),
                      Platform::DOLocalRotate(node, glm::vec3(0.0f, 0.0f, s.RotationOutTo()), s.MoveOutDuration(),
                                              Platform::RotateMode::FastBeyond360)
                          .SetRelative(true)
                          .SetEase(s.RotationOutEase()));
    // If the node is destroyed in flight, the sequence is killed and the wait ends as a
    // cancellation, not as a normal finish.
    co_await Platform::ToTask(m_sequence, node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
}

}  // namespace MyProject::WorkCommon
