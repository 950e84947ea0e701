/*
 * Holds references to the parts of a locked achievement's panel and fills them through a single
 * Setup call. AchievementConditionDialog uses it with isVisible true, and the flag lets other
 * users hide the panel. The getters only hand out the parts, and no state is carried from one
 * Setup to the next.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// Setup takes both by reference, so these declarations suffice here and the full types are needed
// only in the .cpp.
class AchievementMaster;
class AchievementStatus;

// The face of a locked achievement: its menu's header, title, counts and progress bar (the
// highlight bar once the count reaches the row's highlight).
class AchievementEmptyPanel final : public Sorvel::CacheableBehaviour {
public:
    // Hidden: nothing else changes. A row of an unknown kind fails (its menu cannot be told).
    void Setup(bool isVisible, const AchievementMaster& achievementMaster, const AchievementStatus& status);

    // Each getter returns a bare pointer from its Ref, which can be null, so check it before use
    // as Setup does.
    Platform::Text* TitleText() const { return m_titleText.Get(); }
    Platform::Text* CurrentProgressText() const { return m_currentProgressText.Get(); }
    Platform::Text* TargetProgressText() const { return m_targetProgressText.Get(); }
    Platform::UI::Image* ProgressBar() const { return m_progressBar.Get(); }
    Platform::CanvasGroup* ProgressBarGroup() const { return m_progressBarCanvasGroup.Get(); }
    Platform::CanvasGroup* HighlightProgressBarGroup() const { return m_highlightProgressBarCanvasGroup.Get(); }
    Platform::CanvasGroup* WorkHeader() const { return m_workHeader.Get(); }
    Platform::CanvasGroup* ThemeWorkHeader() const { return m_themeWorkHeader.Get(); }

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::CanvasGroup> m_workHeader;
    Platform::Ref<Platform::CanvasGroup> m_themeWorkHeader;
    Platform::Ref<Platform::Text> m_titleText;
    Platform::Ref<Platform::Text> m_currentProgressText;
    Platform::Ref<Platform::Text> m_slashText;
    Platform::Ref<Platform::Text> m_targetProgressText;
    // Both bars receive the same fill, and Setup shows exactly one of the two groups, so passing
    // the highlight does not change the bar's length.
    Platform::Ref<Platform::UI::Image> m_progressBar;
    Platform::Ref<Platform::CanvasGroup> m_progressBarCanvasGroup;
    Platform::Ref<Platform::UI::Image> m_highlightProgressBar;
    Platform::Ref<Platform::CanvasGroup> m_highlightProgressBarCanvasGroup;
    // The fill given to the bars at full progress; lower it when the picture should not be filled
    // to its end.
    float m_lerpedProgressFillAmountMax = 1.0f;

public:
    PLATFORM_FIELDS(AchievementEmptyPanel, m_canvasGroup, m_workHeader, m_themeWorkHeader, m_titleText, m_currentProgressText, m_slashText,
                    m_targetProgressText, m_progressBar, m_progressBarCanvasGroup, m_highlightProgressBar, m_highlightProgressBarCanvasGroup,
                    m_lerpedProgressFillAmountMax)
};

}  // namespace MyProject
