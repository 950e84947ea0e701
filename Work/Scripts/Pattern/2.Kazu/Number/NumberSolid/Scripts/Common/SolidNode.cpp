/*
 * Poses, spins and finally aligns the solids. One Setup places the solid at its view angle, the
 * other starts the endless spin held in m_tween. PlayCorrect ends that spin before adding its
 * turns to a sequence, and PlayCorrectAsync shares one sequence among all the solids given to it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/SolidNode.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::NumberSolid {

PLATFORM_REGISTER_COMPONENT(SolidNode, SolidNode);

void SolidNode::Setup(glm::ivec2 angle) {
    Sorvel::ComponentExtensionMethods::SetLayerRecursively(this, LAYER);
    if (m_meshRenderer) m_meshRenderer->SetMaterial(m_material.Shared());
    const glm::vec3 euler = transform()->LocalEulerAngles();
    transform()->SetLocalEulerAngles({static_cast<float>(angle.x), static_cast<float>(angle.y), euler.z});
    // The axis is optional; without one, or without any tilts listed, the template's own tilt
    // stays.
    if (m_axisTransform && !m_axisAngles.empty())
        m_axisTransform->SetLocalEulerAngles(Sorvel::EnumerableExtensionMethods::ElementAtRandom(m_axisAngles));
}

void SolidNode::Setup(bool isRotate, bool isReverse) {
    if (!isRotate) return;
    if (!m_rotateForeverTransform) throw Platform::NullReferenceException("a solid without its spinning transform");
    const float duration = m_numberSolidSetting.UpdateRotateDuration();
    // FastBeyond360 is needed because a shortest-way turn to 360 degrees would not move at all.
    // Linear easing keeps the speed even, and each restart is unseen since 360 degrees looks the
    // same as 0.
    m_tween = Platform::DOLocalRotate(m_rotateForeverTransform.Get(), {0.0f, isReverse ? 360.0f : -360.0f, 0.0f}, duration,
                                      Platform::RotateMode::FastBeyond360)
                  .SetEase(Platform::Ease::Linear)
                  .SetLoops(-1, Platform::LoopType::Restart)
                  .SetUpdate(true)
                  .SetLink(GetNode());
    // With a duration of 8 seconds and a draw of 0.25, the spin starts 2 seconds in, a quarter
    // turn round, and true keeps it playing from there.
    m_tween.Goto(duration * Sorvel::RandomUtils::Between0And1(), true);
}

bool SolidNode::IsSpinning() const { return m_tween.IsActive(); }

void SolidNode::PlayCorrect(const Platform::Sequence& sequence) {
    // The spin has to end first, or it would go on writing the rotation that the turn below
    // animates. Clearing the handle also drops the reference to the ended tween.
    m_tween.Kill();
    m_tween = {};
    // A world pose shared by all three nodes, so parent and child end up aligned and no tilt or
    // spin is left between them.
    const glm::vec3 pose = m_numberSolidSetting.CorrectRotateEndValue();
    const float duration = m_numberSolidSetting.CorrectRotateDuration();
    // Joined: every turn of every solid added to one sequence runs from its start together.
    for (Platform::Node* node : {transform(), m_rotateForeverTransform.Get(), m_axisTransform.Get()})
        if (node)
            sequence.Join(Platform::DORotate(node, pose, duration, Platform::RotateMode::Fast)
                              .SetEase(m_numberSolidSetting.CorrectRotateEase())
                              .SetLink(GetNode()));
}

void SolidNode::OnDestroy() {
    m_tween.Kill();
    m_tween = {};
}

Platform::Task<> SolidNodeExtensionMethods::PlayCorrectAsync(const std::vector<SolidNode*>& solids) {
    // An empty list is refused here because front() below needs at least one solid.
    if (solids.empty()) throw Platform::ArgumentException("turning the solids: there are none");
    const Platform::Sequence sequence = Platform::Sequence::Create();
    // Each solid only joins its turns, so three solids take as long as one.
    for (SolidNode* solid : solids) solid->PlayCorrect(sequence);
    sequence.SetLink(solids.front()->GetNode());
    co_await Platform::ToTask(sequence);
}

}  // namespace MyProject::NumberSolid
