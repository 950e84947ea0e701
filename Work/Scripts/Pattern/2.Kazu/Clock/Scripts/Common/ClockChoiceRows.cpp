/*
 * Draws the times of a choice task and supplies its title and font values. Draw reads the work row
 * to choose between the hour and the minute table, and TaskRow fetches the checked task row. Times
 * then calls the ClockUtils overload for that row type and screen.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include <string>
#include <vector>

#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockRowTable.h"

namespace MyProject::ClockChoiceRows {

namespace {

template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, ClockTaskScreen screen) {
    return ClockRowTable::TaskRow<Row>(setupData, [screen](const Row& row, const std::string& path) { ClockUtils::Validate(row, screen, path); });
}

// Task is the plain struct of this namespace here, not a coroutine task.
template <class Row>
Task Times(const Row& row, ClockTaskScreen screen, std::string titleCase) {
    Task task;
    task.titleCase = std::move(titleCase);
    if (screen == ClockTaskScreen::TapToCheck) {
        task.times = ClockUtils::TapToCheckTimes(row);
        return task;
    }
    if (screen == ClockTaskScreen::TwoToMatch) {
        // Two of a row's few times make one question either way round; the mission asks each pair once.
        task.times = AskedInScene::DrawNew([&] { return ClockUtils::TwoToMatchTimes(row); }, [](const std::vector<ClockTime>& times) {
            std::vector<std::string> parts;
            // The numbers are not padded, so 3:05 becomes "3:5"; the colon still keeps different
            // times apart.
            for (const ClockTime& time : times) parts.push_back(std::to_string(time->Hour()) + ":" + std::to_string(time->Minute()));
            return "clock-match " + AskedInScene::Unordered(parts);
        });
        return task;
    }
    // Moving the pointers leaves the right time the same object as its entry in the list.
    ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
    task.times = std::move(choices.Times);
    task.correct = std::move(choices.Correct);
    return task;
}

}  // namespace

Task Draw(const WorkMixPatternSetupData& setupData, ClockTaskScreen screen) {
    // A value other than "minute" is read as an hour row, so a new kind of row needs its own
    // branch before the hour one.
    if (setupData.Row().Is("times", "minute")) return Times(TaskRow<WorkClockMinute1Master>(setupData, screen), screen, "minute");
    const WorkClockHour1Master& row = TaskRow<WorkClockHour1Master>(setupData, screen);
    return Times(row, screen, row.IsHalfHour() ? "half" : "whole");
}

std::optional<float> TextFontSizeMax(const WorkMixPatternSetupData& setupData) {
    const float size = setupData.Row().Float("text_font_size_max");
    if (size > 0.0f) return size;
    return std::nullopt;
}

// The text travels with the hour voice; the second value has an empty text and brings only the
// minute voice.
void SetFindTheClockTitle(const WorkMixPatternSetupData& setupData, const ClockMaster& asked) {
    setupData.SetRowTitle({{"time", asked.FullWidthText(), asked.HourVoiceFileName()}, {"minute", "", asked.MinuteVoiceFileName()}});
}

}  // namespace MyProject::ClockChoiceRows
