/*
 * Binds an achievement row to one child's two work collections, so that callers can ask for
 * progress without passing the collections along. Each question is forwarded to the row, and no
 * result is kept here.
 */
#pragma once
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"

namespace MyProject {

// One achievement as one child stands with it. Every read counts again from the child's live data.
class AchievementStatus final {
public:
    AchievementStatus(const AchievementMaster* achievementMaster, const WorkDatas* workDatas, const ThemeWorkDatas* themeWorkDatas)
        : m_achievementMaster(achievementMaster), m_workDatas(workDatas), m_themeWorkDatas(themeWorkDatas) {}

    const AchievementMaster& Master() const { return *m_achievementMaster; }
    int CurrentProgress() const { return m_achievementMaster->GetCurrentProgress(*m_workDatas, *m_themeWorkDatas); }
    // A count of 12 with a target of 10 reads as 10 here but as 12 in CurrentProgress.
    int ClampedCurrentProgress() const { return m_achievementMaster->GetClampedCurrentProgress(*m_workDatas, *m_themeWorkDatas); }
    int TargetProgress() const { return m_achievementMaster->TargetProgress(); }
    float ProgressAmount() const { return m_achievementMaster->GetProgressAmount(*m_workDatas, *m_themeWorkDatas); }
    bool IsCompleted() const { return m_achievementMaster->IsCompleted(*m_workDatas, *m_themeWorkDatas); }
    bool IsHighlight() const { return m_achievementMaster->IsHighlight(*m_workDatas, *m_themeWorkDatas); }
    int HighlightProgress() const { return m_achievementMaster->HighlightProgress(); }
    // Not limited below: a target of 10 gives 9, a target of 0 gives -1.
    int NearlyCompleteProgress() const { return TargetProgress() - 1; }
    float NearlyCompleteProgressAmount() const;

private:
    // Borrowed, not owned, and dereferenced without a check: all three must be non-null and
    // outlive the status.
    const AchievementMaster* m_achievementMaster;
    const WorkDatas* m_workDatas;
    const ThemeWorkDatas* m_themeWorkDatas;
};

}  // namespace MyProject
