#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class WorkClockAnalogMaze1Master;
class WorkClockAnalogMaze2Master;
class WorkClockAnalogMaze3Master;
class WorkClockAnalogMaze4Master;
class WorkClockDigitalMaze1Master;
class WorkClockDigitalMaze2Master;
class WorkGridMaze1PatternMaster;

// The problems of the clock mazes: every cell on the stored grid's road shows the asked time (or hand),
// every other cell a distractor drawn per cell, repeats allowed.
namespace ClockMaze {

// The title is the row's: its case ("time", or on analog faces "long_hand" or "short_hand") and the
// values it shows and speaks ({time}: the asked time or hour, {minute}: the asked minute's voice, or on
// the long hand its text too).
struct Problem {
    std::vector<ClockTime> Cells;  // one per grid cell, in cell order
    std::string TitleCase;
    std::vector<WorkTitleValue> TitleValues;
};

// The two hours a digital hour maze sets beside an hour when only near ones may show.
const std::vector<int>& DigitalIncorrectHours(int hour);

Problem Create(const WorkClockAnalogMaze1Master& row, const WorkGridMaze1PatternMaster& grid);
Problem Create(const WorkClockAnalogMaze2Master& row, const WorkGridMaze1PatternMaster& grid);
Problem Create(const WorkClockAnalogMaze3Master& row, const WorkGridMaze1PatternMaster& grid);
Problem Create(const WorkClockAnalogMaze4Master& row, const WorkGridMaze1PatternMaster& grid);
Problem Create(const WorkClockDigitalMaze1Master& row, const WorkGridMaze1PatternMaster& grid);
Problem Create(const WorkClockDigitalMaze2Master& row, const WorkGridMaze1PatternMaster& grid);

// InvalidOperationException naming the table and the task when a row could leave a task without its
// asked time or without a distractor: an empty or repeating list, an hour outside 1 to 12, a minute
// that is no five-minute step from 0 to 55, or (digital minutes) no wrong minute beside an asked one.
void Validate(const WorkClockAnalogMaze1Master& row, const std::string& tableName);
void Validate(const WorkClockAnalogMaze2Master& row, const std::string& tableName);
void Validate(const WorkClockAnalogMaze3Master& row, const std::string& tableName);
void Validate(const WorkClockAnalogMaze4Master& row, const std::string& tableName);
void Validate(const WorkClockDigitalMaze1Master& row, const std::string& tableName);
void Validate(const WorkClockDigitalMaze2Master& row, const std::string& tableName);

}  // namespace ClockMaze

}  // namespace MyProject
