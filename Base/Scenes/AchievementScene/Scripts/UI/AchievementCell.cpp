/*
 * Binds a reusable cell to an achievement and switches between its two faces. Awake wires the
 * buttons to the callbacks in the grid's context, and UpdateContent sets the row, the faces and
 * the entry animation.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementCell.h"
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMasterExtras.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementCell, AchievementCell);

void AchievementCell::Awake() {
    if (auto* button = m_emptyButton.Get()) {
        // The row is read at the tap, so a recycled cell reports the one it shows now.
        button->SetOnClick([this] {
            auto* context = Context();
            if (context && context->OnClickEmptyPanel && m_achievementMaster) context->OnClickEmptyPanel(*m_achievementMaster);
        });
    }
    if (auto* button = m_cardButton.Get()) {
        button->SetOnClick([this] {
            auto* context = Context();
            if (context && context->OnClickCardPanel && m_achievementMaster) context->OnClickCardPanel(*m_achievementMaster);
        });
    }
}

void AchievementCell::UpdateContent(const AchievementMaster* const& item) {
    // Stored before the early return, so a cell given null ignores taps.
    m_achievementMaster = item;
    auto* context = Context();
    if (!item || !context || !context->PlayerData) return;
    const AchievementStatus status = item->GetStatus(*context->PlayerData);
    // A developer's switch may force every card earned or not.
    m_isCompleted = AchievementDebugUtils::IsShowCard().value_or(status.IsCompleted());
    // Only the face in view takes taps.
    if (auto* button = m_emptyButton.Get()) button->SetRaycastTarget(!m_isCompleted);
    if (auto* button = m_cardButton.Get()) button->SetRaycastTarget(m_isCompleted);
    if (auto* panel = m_emptyPanel.Get()) panel->Setup(!m_isCompleted, *item, status);
    if (auto* panel = m_cardPanel.Get()) panel->Setup(m_isCompleted, *item, *context->PlayerData, context->NewlyCollectionViewedAchievementIds);

    // Started and paused at once, so the tween is ready to be resumed through ScaleInTween().
    // Clearing the focus makes this happen once; binding the same row again later prepares no
    // further scale-in.
    if (context->AchievementMaster == item) {
        if (auto* scaleIn = m_tweenScaleInPlayer.Get()) {
            m_scaleInTween = scaleIn->Play();
            m_scaleInTween.Pause();
        }
        context->AchievementMaster = nullptr;
    }
    // A fade started before the cell is bound would be cut off here.
    if (auto* fadeIn = m_tweenFadeInPlayer.Get()) fadeIn->Stop();
}

}  // namespace MyProject
