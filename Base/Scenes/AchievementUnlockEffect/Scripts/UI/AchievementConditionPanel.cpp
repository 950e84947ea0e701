/*
 * Fills the condition line from an achievement record and slides the panel up or down by its local
 * y. Each move first completes its own earlier tween, then stores a handle to the new one, which
 * OnDestroy kills and clears.
 */
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementConditionPanel.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/Tween/AchievementUnlockTweens.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectType.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementConditionType.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementConditionPanel, AchievementConditionPanel);

void AchievementConditionPanel::Setup(const AchievementMaster* achievementMaster) {
    if (!achievementMaster) return;
    const ModeSelectType type = AchievementConditionTypeExtensionMethods::ToModeSelectType(achievementMaster->AchievementConditionType());
    // The frames are switched separately, so a type that is neither of the two hides both.
    if (auto* frame = m_workFrame.Get()) frame->SetActive(type == ModeSelectType::WORK);
    if (auto* frame = m_themeWorkFrame.Get()) frame->SetActive(type == ModeSelectType::THEME_WORK);
    if (auto* text = m_conditionText.Get()) text->SetText(achievementMaster->AchievementTitle2());
}

Platform::Tween AchievementConditionPanel::PlayIn(bool setImmediately) {
    // This comes before any position is read: without a default transform the node's current y is
    // the target, and a half-run slide would be taken for the resting place.
    AchievementUnlock::CompleteIfActive(m_inTween);
    Platform::Node* node = GetNode();
    // With neither marker nor default transform, both ends are the current y, so the tween still
    // runs its full duration but covers no distance.
    const float fromY = m_inFromValueRectTransform ? m_inFromValueRectTransform->GetNode()->LocalPosition().y : node->LocalPosition().y;
    const float y = m_defaultTransform ? m_defaultTransform->DefaultLocalPosition().y : node->LocalPosition().y;
    Platform::Tween t = Platform::DOLocalMoveY(node, y, m_inDuration).From(fromY, setImmediately).SetEase(m_inEase).SetLink(node);
    m_inTween = t;
    return t;
}

Platform::Tween AchievementConditionPanel::PlayOut() {
    AchievementUnlock::CompleteIfActive(m_outTween);
    Platform::Node* node = GetNode();
    // The marker's local y is used as the panel's own, so both need parents with the same origin
    // and scale.
    const float y = m_outEndValueRectTransform ? m_outEndValueRectTransform->GetNode()->LocalPosition().y : node->LocalPosition().y;
    Platform::Tween t = Platform::DOLocalMoveY(node, y, m_outDuration).SetEase(m_outEase).SetLink(node);
    m_outTween = t;
    return t;
}

void AchievementConditionPanel::OnDestroy() {
    for (Platform::TweenBase* t : {&m_inTween, &m_outTween}) {
        if (t->IsActive()) t->Kill();
        *t = {};
    }
}

}  // namespace MyProject
