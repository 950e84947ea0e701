#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

template <class Row>
class MasterTableObject;
class ClockMaster;
class WorkMixPatternSetupData;
class WorkClockHour1Master;
class WorkClockMinute1Master;

// A time shown by a clock work. Whole and half hours point at the shared table rows; minute times are
// made per task and owned here. Choices are judged by pointer, never by equal fields.
using ClockTime = std::shared_ptr<const ClockMaster>;

// The times of a one-of-three task; Correct is one of Times.
struct ClockChoices {
    std::vector<ClockTime> Times;
    ClockTime Correct;
};

// What a task row must yield for its screen.
enum class ClockTaskScreen {
    TapToCheck,  // two or three times, all right
    OneOfThree,  // one right time and two wrong ones
    TwoToMatch,  // two times
};

class ClockUtils final {
public:
    ClockUtils() = delete;

    // Fresh arrays on every call, so a caller may change its copy.
    static std::vector<int> HourNumbers();
    static std::vector<int> MinuteNumbers();

    // Local places of 2 or 3 clocks, left to right; three stand in a V whose middle is up for odd task
    // ids and down for even ones. ArgumentOutOfRangeException for any other count, or for a task id
    // below 1 with three clocks.
    static std::vector<glm::vec2> GetPositions(int taskId, int count);

    // The hour voice, then the minute voice of each time, blanks left out, repeats kept.
    static std::vector<std::string> VoiceFileNames(const std::vector<ClockTime>& times);
    // Loads those voices into the player's cache, bound to the component's lifetime, all at once.
    static Platform::Task<> LoadVoiceAsync(const Platform::Component* component, const ClockMaster& time);
    static Platform::Task<> LoadVoiceAsync(const Platform::Component* component, const std::vector<ClockTime>& times);

    static ClockTime HourTime(int hour, bool isHalfHour);
    // A new time at a random hour of the row's hours.
    static ClockTime MinuteTime(const std::vector<int>& hours, int minute);

    // Tap to check: up to 3 of the row's hours (2 of its minutes), at random, in ascending order.
    static std::vector<ClockTime> TapToCheckTimes(const WorkClockHour1Master& row);
    static std::vector<ClockTime> TapToCheckTimes(const WorkClockMinute1Master& row);
    // One of three: the right hour (minute) from the no-repeat picker, two wrong ones that are never it.
    static ClockChoices OneOfThreeTimes(const WorkClockHour1Master& row);
    static ClockChoices OneOfThreeTimes(const WorkClockMinute1Master& row);
    // Two to match: two of the row's hours (minutes), in random order.
    static std::vector<ClockTime> TwoToMatchTimes(const WorkClockHour1Master& row);
    static std::vector<ClockTime> TwoToMatchTimes(const WorkClockMinute1Master& row);

    // InvalidOperationException naming the table and the row's task when the row cannot give its
    // screen enough times, or a right answer: an empty or repeating list, an hour outside 1 to 12, a
    // minute that is no five-minute step with a voice (5 to 55), or too few wrong minutes.
    static void Validate(const WorkClockHour1Master& row, ClockTaskScreen screen, const std::string& tableName);
    static void Validate(const WorkClockMinute1Master& row, ClockTaskScreen screen, const std::string& tableName);

    // The row checks share these: InvalidOperationException naming where ("<table> task <id>: ") for
    // fewer than minCount values, a repeated one, or one outside low to high or off the step.
    static void CheckValues(const std::vector<int>& values, int minCount, int low, int high, int step, const std::string& what, const std::string& where);
    static std::string TaskPlace(const std::string& tableName, int taskId);

    // The row of the setup's task. The table is loaded from path and every row checked for the screen
    // on first use; a table handed in beforehand is used as it is. No row: InvalidOperationException.
    static const WorkClockHour1Master& FindTaskRow(std::shared_ptr<const MasterTableObject<WorkClockHour1Master>>& table,
                                                   const std::string& path, ClockTaskScreen screen, const WorkMixPatternSetupData& setupData);
    static const WorkClockMinute1Master& FindTaskRow(std::shared_ptr<const MasterTableObject<WorkClockMinute1Master>>& table,
                                                     const std::string& path, ClockTaskScreen screen, const WorkMixPatternSetupData& setupData);
};

}  // namespace MyProject
