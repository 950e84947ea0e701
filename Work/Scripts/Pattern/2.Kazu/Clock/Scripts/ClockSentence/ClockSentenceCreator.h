#pragma once
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class WorkClockSentence1Master;
class WorkClockSentence1SentencePatternMaster;

// A word problem of elapsed time: the sentence and the clocks to choose from; Correct is one of Times.
struct ClockSentenceData {
    ClockTime CorrectClockMaster;
    std::vector<ClockTime> ClockMasters;
    std::string Sentence;
};

namespace ClockSentenceCreator {

// By the pattern's creator number: 1 hours later, 2 hours earlier, 3 minutes later, 4 minutes earlier,
// 5 five minutes before the hour. ArgumentOutOfRangeException for any other number.
ClockSentenceData Create(const WorkClockSentence1Master& master, const WorkClockSentence1SentencePatternMaster& pattern);

// The wrong hours (minutes) around a right one: the values from right - minRange to right + maxRange,
// folded onto the dial, without the right one, each once.
std::vector<int> WrongHours(int right, int minRange, int maxRange);
std::vector<int> WrongMinutes(int right, int minRange, int maxRange);

// InvalidOperationException naming the table and the task when a row could leave a task without a
// right answer or without a wrong one: no pattern or no difference, a pattern id without a pattern, a
// creator number outside 1 to 5, an hour difference outside 1 to 11, a minute difference that is no
// five-minute step from 5 to 50, or a window that leaves some right value no wrong one.
void Validate(const std::vector<WorkClockSentence1Master>& rows, const std::vector<WorkClockSentence1SentencePatternMaster>& patterns,
              const std::string& tableName);

}  // namespace ClockSentenceCreator

}  // namespace MyProject
