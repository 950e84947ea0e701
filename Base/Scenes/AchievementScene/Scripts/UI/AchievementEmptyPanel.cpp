/*
 * Fills the panel of a locked achievement from its row and status in one pass. The row picks the
 * header and title, the status gives the counts and the fill, and the count decides which of two
 * bars is shown.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementEmptyPanel.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Achievement/AchievementDebugUtils/AchievementDebugUtils.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMasterExtras.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementEmptyPanel, AchievementEmptyPanel);

void AchievementEmptyPanel::Setup(bool isVisible, const AchievementMaster& achievementMaster, const AchievementStatus& status) {
    using Sorvel::CanvasGroupExtensionMethods::SetVisible;
    SetVisible(m_canvasGroup.Get(), isVisible);
    if (!isVisible) return;
    const ModeSelectType family = AchievementConditionTypeExtensionMethods::ToModeSelectType(achievementMaster.AchievementConditionType());
    // The two headers exclude each other, and for a family that is neither of these both are
    // hidden.
    SetVisible(m_workHeader.Get(), family == ModeSelectType::WORK);
    SetVisible(m_themeWorkHeader.Get(), family == ModeSelectType::THEME_WORK);
    if (auto* text = m_titleText.Get()) text->SetText(achievementMaster.AchievementTitle());
    // A developer's switch shows every unearned achievement one step short of its target.
    const bool isNearlyComplete = AchievementDebugUtils::IsNearlyComplete();
    const int current = isNearlyComplete ? status.NearlyCompleteProgress() : status.ClampedCurrentProgress();
    if (auto* text = m_currentProgressText.Get()) text->SetText(std::to_string(current));
    if (auto* text = m_targetProgressText.Get()) text->SetText(std::to_string(status.TargetProgress()));
    const float amount = isNearlyComplete ? status.NearlyCompleteProgressAmount() : status.ProgressAmount();
    // The amount is limited to 0..1 before scaling, so m_lerpedProgressFillAmountMax is the fill
    // at full progress: with a maximum of 0.8, half progress gives 0.4.
    const float fill = std::clamp(amount, 0.0f, 1.0f) * m_lerpedProgressFillAmountMax;
    if (auto* bar = m_progressBar.Get()) bar->SetFillAmount(fill);
    if (auto* bar = m_highlightProgressBar.Get()) bar->SetFillAmount(fill);
    // Reaching the mark counts: with a highlight at 8, a count of 7 shows the plain bar and 8 the
    // highlight bar. The count is the one displayed, so the developer's switch affects this too.
    const bool isHighlight = current >= status.HighlightProgress();
    SetVisible(m_progressBarCanvasGroup.Get(), !isHighlight);
    SetVisible(m_highlightProgressBarCanvasGroup.Get(), isHighlight);
}

}  // namespace MyProject
