#pragma once
#include <algorithm>

namespace MyProject {

// Page arithmetic of the stage map: 40 stages on 4 pages of 10. Stage indexes are stage numbers less 1;
// progress is the number of cleared stages (stages clear in order).
namespace ThemeWorkStageSelectSceneUtils {

inline constexpr int STAGE_BUTTON_COUNT = 10;
inline constexpr int PAGE_COUNT = 4;

constexpr int GetFocusStageIndex(int stageIndex) { return std::min(stageIndex, STAGE_BUTTON_COUNT * PAGE_COUNT - 1); }
constexpr int GetStageButtonIndex(int stageIndex) { return stageIndex % STAGE_BUTTON_COUNT; }
constexpr int GetPageIndexByStageIndex(int stageIndex) { return std::min(stageIndex / STAGE_BUTTON_COUNT, PAGE_COUNT - 1); }
constexpr int GetPageIndexByStageNumber(int stageNumber) { return std::min((stageNumber - 1) / STAGE_BUTTON_COUNT, PAGE_COUNT - 1); }
// Also true for 0, the played stage of a map opened without a play.
constexpr bool IsPlayedLastStagePerPage(int stageNumber) { return stageNumber % STAGE_BUTTON_COUNT == 0; }
constexpr bool CanSelectPage(int pageIndex, int progress) { return progress >= pageIndex * STAGE_BUTTON_COUNT; }
constexpr bool IsClearedPage(int pageIndex, int progress) { return progress >= pageIndex * STAGE_BUTTON_COUNT + STAGE_BUTTON_COUNT; }

}  // namespace ThemeWorkStageSelectSceneUtils

}  // namespace MyProject
