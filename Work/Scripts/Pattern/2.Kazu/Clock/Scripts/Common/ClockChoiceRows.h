#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class WorkMixPatternSetupData;

// The choice works as rows: a row's "times" (hour or minute) says how its "tasks" table reads, and
// its title goes by case: "whole", "half" (hour rows, by the task row) or "minute".
namespace ClockChoiceRows {

struct Task {
    std::vector<ClockTime> times;
    ClockTime correct;  // empty on tap to check and two to match, where every time is right
    std::string titleCase;
};

// The times of the setup's task for the screen, drawn from its task row. Every row of the table is
// checked for the screen first (ClockUtils::Validate); no row for the task: InvalidOperationException
// naming the table.
Task Draw(const WorkMixPatternSetupData& setupData, ClockTaskScreen screen);

// The largest font of the time texts when the row caps it ("text_font_size_max" above 0).
std::optional<float> TextFontSizeMax(const WorkMixPatternSetupData& setupData);

// The find-the-clock title values: the asked time's text and its hour and minute voices.
void SetFindTheClockTitle(const WorkMixPatternSetupData& setupData, const ClockMaster& asked);

}  // namespace ClockChoiceRows

}  // namespace MyProject
