/*
 * Declares the grid cell that holds both faces of an achievement and shows one at a time. The grid
 * hands it a row through UpdateContent, and taps go out through the shared
 * AchievementGridViewContext. The accessors expose the faces, buttons and animations to code that
 * drives them from outside.
 */
#pragma once
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementCardPanel.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementEmptyPanel.h"
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementGridView.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject {

// One achievement of the album: its card once unlocked, its empty panel before.
class AchievementCell final : public CellBase<const AchievementMaster*, AchievementGridViewContext> {
public:
    void UpdateContent(const AchievementMaster* const& item) override;

    const AchievementMaster* Master() const { return m_achievementMaster; }
    bool IsCompleted() const { return m_isCompleted; }
    // Returned by reference, so the caller can resume the tween that UpdateContent left paused.
    Platform::Tween& ScaleInTween() { return m_scaleInTween; }
    TweenFadeInPlayer* FadeInPlayer() const { return m_tweenFadeInPlayer.Get(); }
    AchievementCardPanel* CardPanel() const { return m_cardPanel.Get(); }
    AchievementEmptyPanel* EmptyPanel() const { return m_emptyPanel.Get(); }
    ButtonEvent* CardButton() const { return m_cardButton.Get(); }
    ButtonEvent* EmptyButton() const { return m_emptyButton.Get(); }

protected:
    void Awake() override;

private:
    Platform::Ref<ButtonEvent> m_emptyButton;
    Platform::Ref<ButtonEvent> m_cardButton;
    Platform::Ref<AchievementEmptyPanel> m_emptyPanel;
    Platform::Ref<AchievementCardPanel> m_cardPanel;
    Platform::Ref<TweenScaleInPlayer> m_tweenScaleInPlayer;
    Platform::Ref<TweenFadeInPlayer> m_tweenFadeInPlayer;

    // Points to a row owned elsewhere; null until the first binding, and taps are then ignored.
    const AchievementMaster* m_achievementMaster = nullptr;
    // The face being shown, which a debug switch can force, so it may differ from the child's real
    // progress.
    bool m_isCompleted = false;
    Platform::Tween m_scaleInTween;

public:
    PLATFORM_FIELDS(AchievementCell, m_emptyButton, m_cardButton, m_emptyPanel, m_cardPanel, m_tweenScaleInPlayer, m_tweenFadeInPlayer)
};

}  // namespace MyProject
